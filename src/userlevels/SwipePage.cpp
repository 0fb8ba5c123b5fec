/*
 * Turns touches and a countdown into camera moves, and a finished slide into a new current level.
 * `onFrame` runs the countdown and then the touch; a drag moves the camera directly, and its end
 * starts a slide or a spring back as a sequence. `finishSlide` then rotates the slots, steps the
 * list and builds just the slot that came free. These paths share `move_`, `inSwipeCourutine`,
 * `cameraOffset_` and the touch flags, and `stopMoving` brings them back to rest.
 */
#include "userlevels/SwipePage.h"

#include "economy/skin.h"
#include "play/BallLouncher.h"
#include "play/BallSkins.h"
#include "play/Movement2.h"
#include "shell/Countdown.h"
#include "shell/GameModeChanger.h"
#include "shell/ObjectLists.h"
#include "shell/SoundMaker.h"
#include "shell/UIManager.h"

namespace pinvale {
namespace {

constexpr int forward = 1;
constexpr int backward = -1;
constexpr int nowhere = 0;

constexpr float automaticSlideSeconds = 0.4f;
constexpr float exitSpeed = 40;

/// Hurries a ball that has left its level out of view, so that it does not cross the next one.
void speedUpTheBall() {
    const Movement2& play = *Movement2::instance;
    // The launcher's collider being off is the sign that the ball has left. Its direction is kept
    // and only its speed changes.
    if (!play.LauncherScript->coll->isEnabled()) play.Ball->setVelocity(normalized(play.Ball->velocity()) * exitSpeed);
}

bool takesPresses(const Object& object) {
    return std::ranges::any_of(object.components(), [](const auto& part) { return part->hasHook(Hook::Pointer); });
}

int directionOf(float ratio) {
    // No movement counts as backward, so a plain tap at the last entry is not taken for a pull
    // past the end.
    return ratio > 0 ? forward : backward;
}

} // namespace

void SwipePage::openSwipePage() {
    GameModeChanger::instance->ChangeGameMode(GameModeChanger::levelMode);
    Movement2::instance->levelGamePanel->hide();
    Movement2::instance->StartPanel->hide();
    slots().setOpen(true);
    onSwipePage = true;
    stopMoving();
}

void SwipePage::closeSwipePage() {
    stopMoving();
    Movement2::instance->Restart();
    onSwipePage = false;
    slots().setOpen(false);
    // A load may have hidden the content, and a placeholder the ball; both are switched back on
    // for what comes after this page.
    slots().setContentShown(true);
    slots().setBallShown(true);
    Movement2::instance->StartPanel->show();
}

void SwipePage::onFrame() {
    if (!onSwipePage) return;
    // Returning here also holds the countdown while a panel is open.
    if (anyActive(pausingPanels)) {
        const bool dragged = fingerDown;
        endTouch();
        if (dragged) springBack(easing);
        return;
    }
    countDownToSlide();
    handleTouch();
}

// The slots

void SwipePage::positionSwipeContent() {
    Movement2::instance->Restart();
    for (const int place : {LevelSlots::Previous, LevelSlots::Current, LevelSlots::Next}) {
        // Past the last entry a slot keeps the level it holds; one that has held none takes the placeholder.
        if (list->currentCode + place - LevelSlots::Current < list->size() || !LevelSlots::at(place).level) {
            buildSlot(place);
        } else {
            slots().placeRoot(place);
        }
    }
    stopMoving();
    slots().setContentShown(true);
    slots().playCurrent();
    onLaidOut();
}

void SwipePage::buildSlot(int place) {
    // At `currentCode` 3 the slots stand for entries 2, 3 and 4.
    const int index = list->currentCode + place - LevelSlots::Current;
    slots().build(place, list->at(index));
    LevelSlots::at(place).indexInList = index;
    refreshCard(place);
}

void SwipePage::refreshCard(int place) {
    userLevel& slot = LevelSlots::at(place);
    setLevelUI(slot.level, slot);
}

void SwipePage::syncSlots() {
    // Current goes first: if its code has changed, all the slots are laid out again and the
    // neighbours need no check.
    for (const int place : {LevelSlots::Current, LevelSlots::Previous, LevelSlots::Next}) {
        userLevel& slot = LevelSlots::at(place);
        const auto entry = list->at(list->currentCode + place - LevelSlots::Current);
        // The same code means the level drawn is still right, so play goes on and only the entry
        // and its card are renewed.
        if (slot.level && slot.level->code == entry->code) {
            slot.level = entry;
            refreshCard(place);
        } else if (place == LevelSlots::Current) {
            return positionSwipeContent();
        } else {
            buildSlot(place);
        }
    }
}

// The lock

void SwipePage::lockUnlock(bool withSound, bool manual) {
    // A lock that the player set yields only to the player.
    if (manualLock && !manual) return;
    if (withSound) SoundMaker::instance->playClickSound();

    // A manual press during an automatic lock makes it manual instead of opening it; a second
    // manual press opens it.
    lockedIn = manual ? !manualLock : !lockedIn;
    manualLock = manual && lockedIn;
    for (const Ref<Image>& icon : lockIcons) {
        icon->color = manualLock ? manualLockActiveColor : lockedIn ? lockActiveColor : lockColor;
    }
}

void SwipePage::releaseAutomaticLock() {
    // `lockUnlock` toggles, so without this test an open page would be locked.
    if (lockedIn) lockUnlock(false, false);
}

// The gesture

void SwipePage::handleTouch() {
    if (pointer().pressed) beginTouch();
    if (pointer().held && fingerDown) followDrag();
    if (!pointer().released) return;

    // Both flags are copied before `endTouch` ends the touch they describe.
    const bool dragged = fingerDown;
    const bool swipedWhileLocked = lockedSwipe;
    endTouch();
    if (dragged) endDrag();
    // A swipe on a locked page does not move the camera, but one long enough for a slide lifts an
    // automatic lock.
    if (swipedWhileLocked && std::abs(dragRatio()) >= percentTreshold) releaseAutomaticLock();
}

void SwipePage::beginTouch() {
    if (UIManager::instance->blockingPanelsActive()) return;
    const bool swinging = Movement2::instance->checkForSwingingBalls();
    // During a move new touches are ignored, unless a ball is swinging.
    if (!swinging && inSwipeCourutine) return;

    likeBlocked = !swinging && mayAim() && pressesBlocker();
    // A free press starts a drag, or a locked swipe if the page is locked. One that belongs to a
    // ball or a blocker locks an open page instead.
    if (!swinging && !likeBlocked) {
        (lockedIn ? lockedSwipe : fingerDown) = true;
    } else if (!lockedIn) {
        lockUnlock(false, false);
    }
}

bool SwipePage::pressesBlocker() const {
    return std::ranges::any_of(physics().collidersAt(pointer().worldPosition()), [&](const Ref<Collider>& collider) {
        // The launcher heard the press first, and holds the page only when it took the ball.
        if (const Ref<BallLouncher> launcher = collider->object()->get<BallLouncher>())
            return launcher->WaitingToRelease;
        return takesPresses(*collider->object()) ||
               std::ranges::find(swipeBlockers, collider->objectName()) != swipeBlockers.end();
    });
}

float SwipePage::dragRatio() const {
    // Measured from the press and positive upwards. At 100 pixels a unit and a screen of 10 units,
    // 200 pixels give 0.2.
    const float pixels = pointer().position.y - pointer().pressPosition.y;
    return pixels / mainCamera().pixelsPerUnit() / slots().screenHeight;
}

bool SwipePage::canSlide(int direction) const {
    // Going back needs more than 1, because entry 0 is the placeholder.
    return slots().userLevelsHolder->isActive() && (direction == forward ? list->hasNext() : list->currentCode > 1);
}

void SwipePage::followDrag() {
    const int direction = directionOf(dragRatio());
    // Where there is nothing to slide to, the ratio is 0 and the camera stays at rest.
    const float ratio = canSlide(direction) ? dragRatio() : 0;
    if (ratio != 0) slots().extendBackground(direction);
    moveCamera(ratio * slots().screenHeight);

    if (std::abs(ratio) > activationTreshold) {
        speedUpTheBall();
        slots().reveal(direction);
    } else {
        slots().hideNeighbours();
    }
}

void SwipePage::endDrag() {
    const float ratio = dragRatio();
    const int direction = directionOf(ratio);
    if (canSlide(direction) && std::abs(ratio) >= percentTreshold) return slide(direction, easing);

    springBack(easing);
    // An upward drag of whatever length at the last entry counts as a pull past the end.
    if (direction == forward && !list->hasNext()) onPulledPastEnd();
}

// Slides

void SwipePage::startSwipeTransition() {
    // This only starts the wait and shows the next level; `countDownToSlide` makes the move.
    completeAnimTimer = NextLevelTime;
    slots().extendBackground(forward);
    slots().reveal(forward);
}

void SwipePage::countDownToSlide() {
    // The move is tested first, so the timer stands still while one is running.
    if (inSwipeCourutine || !countDown(completeAnimTimer)) return;

    BallLouncher& launcher = *Movement2::instance->LauncherScript;
    // A ball that is being aimed but has not been let go is put back before the page moves.
    if (launcher.WaitingToRelease && !launcher.Released) launcher.ResetPositions();
    endTouch();
    if (canSlide(forward)) {
        slide(forward, automaticSlideSeconds);
    } else {
        springBack(automaticSlideSeconds);
    }
}

void SwipePage::slide(int direction, float duration, float startPause) {
    // Cancels a pending automatic slide, which would otherwise carry the player one level further.
    completeAnimTimer = 0;
    slots().extendBackground(direction);
    slots().reveal(direction);
    startMove(direction, duration, startPause);
}

void SwipePage::springBack(float duration) {
    // Every tap on a button is a drag of no length, and must not keep the buttons waiting.
    if (cameraOffset_ != 0) startMove(nowhere, duration, 0);
}

void SwipePage::startMove(int direction, float duration, float startPause) {
    // The new move starts from wherever the old one left the camera.
    stopSequence(move_);
    speedUpTheBall();
    endTouch();
    inSwipeCourutine = true;
    move_ = run(SmoothMove(direction, duration, startPause));
}

Sequence SwipePage::SmoothMove(int direction, float duration, float startPause) {
    const float from = cameraOffset_;
    const float to = direction * slots().screenHeight;
    for (float t = 0; t < 1;) {
        // The start pause applies only while `t` is 0, before the first step.
        co_await seconds(t == 0 ? startPause : 0);
        t += frameSeconds / duration;
        moveCamera(blend(from, to, smoothStep(t)));
    }

    inSwipeCourutine = false;
    // Cleared before `finishSlide`, whose `stopMoving` would otherwise stop the very sequence that
    // is running it.
    move_ = {};
    if (direction == nowhere) {
        slots().hideNeighbours();
    } else {
        finishSlide(direction);
    }
    onMoveEnded();
}

void SwipePage::finishSlide(int direction) {
    Movement2::instance->Restart();
    // Going forward from entry 3, slots with 2, 3 and 4 become 3, 4 and 2; `currentCode` turns 4,
    // and the slot with 2 is rebuilt as entry 5.
    slots().rotate(direction);
    list->currentCode += direction;
    buildSlot(LevelSlots::Current + direction);
    // The rotation moved the new level to the origin, so the camera has to return there in the
    // same step or the picture would jump.
    stopMoving();
    slots().playCurrent();
    tellBallSkins(&skin::Reset);
    onSlid(direction);
}

void SwipePage::stopMoving() {
    stopSequence(std::exchange(move_, {}));
    inSwipeCourutine = false;
    endTouch();
    completeAnimTimer = 0;
    slots().hideNeighbours();
    moveCamera(0);
}

void SwipePage::moveCamera(float offset) {
    // Remembered as the start of the next move, and to tell whether a spring back is needed.
    cameraOffset_ = offset;
    slots().placeCamera(offset);
    setLevelCanvases();
}

} // namespace pinvale
