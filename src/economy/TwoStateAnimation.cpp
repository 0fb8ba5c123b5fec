/*
 * Plays a flipbook through a cycle of first state, transition, second state and reversed
 * transition. onFrame runs the picture timer and calls advance, which steps the frame and, at the
 * end of a state's loops, moves state_ by dir. The same direction decides whether showFrame reads
 * the transition forwards or backwards.
 */
#include "economy/TwoStateAnimation.h"

#include "economy/skin.h"
#include "shell/Countdown.h"

namespace pinvale {

const std::vector<Picture>& TwoStateAnimation::sprites() const {
    return state_ == First ? sprites1 : state_ == Transition ? transitionSprites : sprites2;
}

float TwoStateAnimation::timeOf(int index) const {
    const auto& times = state_ == First ? frameTimes1 : state_ == Transition ? frameTimesTransition : frameTimes2;
    return index < std::ssize(times) ? times[index] : frameTime;
}

void TwoStateAnimation::onEnable() {
    if (playOnEnable) StartAnimation();
}

void TwoStateAnimation::onStart() {
    if (playOnStart) StartAnimation();
    if (!skin) return;
    // The handler stays on the skin's list, so it tests its reference to the flipbook before using
    // it.
    skin->onReleaseActions.add([flipbook = Ref(this)] {
        if (flipbook) flipbook->playTransition();
    });
}

void TwoStateAnimation::StartAnimation() {
    frame = 0;
    dir = 1;
    frameTimer = frameTime;
    stateItrCounter = itrCount1;
    showFrame();
}

void TwoStateAnimation::playTransition() {
    // In the first state or during a transition a release changes nothing.
    if (state_ != Second) return;
    state_ = Transition;
    frame = 0;
    dir = -1;
    frameTimer = timeOf(0);
    showFrame();
}

void TwoStateAnimation::onFrame() {
    // Returning here holds back the rotation as well as the pictures.
    if (onlyIfVisible && spriteRenderer.as<Image>() && spriteRenderer->object()->position().y <= 0) return;

    if (frameTimer <= 0 || countDown(frameTimer)) advance();
    if (rotationSpeed != Vec3(0)) object()->setLocalAngles(object()->localAngles() + rotationSpeed);
}

void TwoStateAnimation::advance() {
    frameTimer = timeOf(frame);
    if (++frame >= std::ssize(sprites())) {
        frame = 0;
        // A transition plays once, whatever the counter says. With itrCount1 = 2 the first state
        // plays twice, as the counter goes 2, 1, 0; a count of 0 still plays once.
        if (state_ == Transition || --stateItrCounter <= 0) {
            // A transition keeps the direction it was entered with, so it leads on to the opposite
            // state.
            if (state_ != Transition) dir = state_ == First ? 1 : -1;
            state_ += dir;
            stateItrCounter = state_ == First ? itrCount1 : itrCount2;
        }
    }
    showFrame();
}

void TwoStateAnimation::showFrame() {
    const std::vector<Picture>& pictures = sprites();
    // A state without pictures keeps the last one on screen and is passed over as the timer
    // advances.
    if (pictures.empty()) return;
    const bool backwards = state_ == Transition && dir < 0;
    // Going back through 4 pictures, frame 0 shows index 3 and frame 3 shows index 0.
    spriteRenderer->picture = pictures[backwards ? std::ssize(pictures) - 1 - frame : frame];
}

} // namespace pinvale
