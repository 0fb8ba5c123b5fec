#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// The start screen. It holds the camera while shown, and starts the rank animation once the wallet has loaded.
class StartPanel : public Component {
public:
    Ref<Object> rankObject;
    Vec3 startCameraPos{0}; ///< Zero leaves the camera where it is.
    bool started = false;   ///< It has been shown in this run.
    Vec3 prevCameraPos{0};  ///< Where the camera was when it was shown.

    void onEnable() override;
    void onFrame() override;
    void onDisable() override;

private:
    float timer_ = 0;
};

} // namespace pinvale
