#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// Flips an image through its pictures and may spin it, but only while it is on the screen.
class UIAnimation : public Component {
public:
    std::vector<Picture> sprites;
    Ref<Sprite> image;
    float frameTime = 0.1f; ///< Seconds for each picture.
    bool rotate = false;
    Vec3 rotationSpeed{0}; ///< Degrees in one frame.
    bool loop = true;
    bool playOnStart = true;
    bool playOnEnable = false;

    void StartAnimation();
    /// Shows the first picture without rewinding.
    void ResetAnimation();
    bool IsVisible() const;

    void onEnable() override;
    void onStart() override;
    void onFrame() override;

private:
    void advance();

    float timer_ = 0;
    std::size_t frame_ = 0;
};

} // namespace pinvale
