#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// A row of balls that bob one after another while it is shown.
class loadingAnimation : public Component {
public:
    Refs<Object> balls;
    Vec3 sealingHeight{0, 16, 0}; ///< A ball's offset at the top of its bob.

    void onEnable() override;
    void onDisable() override;

private:
    Sequence startBobs();
    Sequence bob(std::size_t index);

    std::vector<Vec3> startPos_;
};

} // namespace pinvale
