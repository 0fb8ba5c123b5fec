/*
 * Records where the balls rest, then starts one endless bob per ball, staggered in time. Disabling
 * stops them all and puts the balls back, so that the next enabling records resting places and not
 * positions in mid-bob.
 */
#include "shell/loadingAnimation.h"

namespace pinvale {

// The positions are local, so the balls follow a panel that slides or scales meanwhile.
void loadingAnimation::onEnable() {
    startPos_.clear();
    for (const Ref<Object>& ball : balls) startPos_.push_back(ball->localPosition());
    run(startBobs());
}

void loadingAnimation::onDisable() {
    stopAllSequences();
    for (std::size_t i = 0; i < startPos_.size(); ++i) {
        // A ball may already be gone when the panel is torn down.
        if (balls[i]) balls[i]->setLocalPosition(startPos_[i]);
    }
}

Sequence loadingAnimation::startBobs() {
    constexpr float stagger = 0.33333f;
    for (std::size_t i = 0; i < balls.size(); ++i) {
        co_await seconds(stagger);
        run(bob(i));
    }
}

Sequence loadingAnimation::bob(std::size_t index) {
    float height = 0;
    bool rising = true;
    while (true) {
        // Keeps its direction until the height passes 1 on the way up or reaches 0 on the way
        // down, so each way takes about a second.
        rising = rising ? height <= 1 : height <= 0;
        height += rising ? frameSeconds : -frameSeconds;
        balls[index]->setLocalPosition(startPos_[index] + sealingHeight * height);
        co_await nextFrame();
    }
}

} // namespace pinvale
