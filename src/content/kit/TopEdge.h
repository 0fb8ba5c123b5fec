#pragma once

#include "platform/Platform.h"

namespace pinvale::content {

/// Keeps the top edge of its object's element where it was first laid out, so that a card that grows pushes what is
/// below its opener down, and nothing under the pointer moves.
class TopEdge : public Component {
public:
    void onRealFrame() override;

private:
    std::optional<float> top_; ///< In its parent's units.
};

} // namespace pinvale::content
