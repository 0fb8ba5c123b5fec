#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// A toast. It stays in the scene and only turns transparent.
class PopUp : public Component {
public:
    Ref<Drawable> image;
    Ref<Text> text;
    float startTimer = 1;       ///< Seconds at full opacity.
    float fadeOutSpeed = 0.03f; ///< Alpha in one frame.

    void show();

    void onFrame() override;

private:
    float timer_ = 0;
};

} // namespace pinvale
