#pragma once

#include "platform/Platform.h"

namespace pinvale {

class SoundSource;

/// A ball that bounces between the edges of the screen. Its scale is its radius.
class LoadingScreenBall : public Component {
public:
    float speed = 0.015f; ///< World units in one physics step.
    Ref<SoundSource> bounceSound;

    void onStart() override;
    void onStep() override;

private:
    Vec2 direction_{0};
};

} // namespace pinvale
