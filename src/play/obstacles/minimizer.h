#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// Halves the player's ball each time it passes through.
class minimizer : public Component {
public:
    void onStep() override;
    void onTriggerBegin(Ref<Collider> other) override;

private:
    /// The ball's radius before it was last halved here. Shrinking ends the overlap, so the pass lasts until a ball of
    /// this size would be clear.
    std::optional<float> passingRadius_;
};

} // namespace pinvale
