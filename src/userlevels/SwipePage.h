#pragma once

#include "userlevels/LevelSlots.h"
#include "userlevels/SwipeList.h"

namespace pinvale {

/// A screen that plays the levels of a list one at a time in the LevelSlots: the vertical swipe, the slide that follows
/// it or a solve, and the lock that keeps the page still while the player aims. A `direction` is +1 towards the next
/// level, which lies below, and -1 towards the previous one.
class SwipePage : public Manager {
public:
    bool onSwipePage = false; ///< The screen is open.

    /// The entry in view; a placeholder when there is none.
    std::shared_ptr<BackEnd::UGCLevel> currentLevel() const { return list->current(); }

    // The gesture. Thresholds are shares of the screen's height.

    float percentTreshold = 0.2f;     ///< A drag this long slides on release.
    float activationTreshold = 0.02f; ///< A longer one reveals the neighbour.
    float easing = 0.25f;             ///< Seconds of the slide or spring-back after a release.
    float NextLevelTime = 1.5f;       ///< Seconds from a solve to the slide.
    Refs<Object> pausingPanels;       ///< While one is shown, neither a drag nor a solve moves the page.

    // The lock

    /// A press locks the page when it lands on an object that takes presses, or on a collider of one of these names.
    std::vector<std::string> swipeBlockers;
    bool lockedIn = false; ///< No swiping.
    Ref<Button> lockButton;
    Refs<Image> lockIcons;
    Color lockColor;
    Color lockActiveColor;
    Color manualLockActiveColor;

    /// A `manual` request locks by hand, or lifts such a lock. Any other toggles the automatic lock, and never touches
    /// a manual one.
    virtual void lockUnlock(bool withSound, bool manual);

    /// Fills a slot's card. `slot.indexInList` is already that of `level`.
    virtual void setLevelUI(std::shared_ptr<BackEnd::UGCLevel> level, userLevel& slot) = 0;
    /// Places the cards; runs after every move of the camera.
    virtual void setLevelCanvases() { slots().placeCards(); }

    /// Ends any drag or slide, builds the three slots around the current entry and starts its level.
    void positionSwipeContent();
    /// After a solve: shows the next level, and slides to it in `NextLevelTime` unless the player does so first.
    void startSwipeTransition();

    void onFrame() override;

protected:
    static LevelSlots& slots() { return *LevelSlots::instance; }

    /// The list on screen. Whoever replaces it lays it out with `positionSwipeContent`.
    std::shared_ptr<SwipeList> list = std::make_shared<SwipeList>();

    float completeAnimTimer = 0;   ///< Seconds left until the slide after a solve.
    bool inSwipeCourutine = false; ///< A slide or spring-back is under way.
    bool likeBlocked = false;      ///< The present touch began on a swipe blocker.

    /// Switches to the level mode, and from the start screen to the slots. The screen's own panels are the caller's.
    void openSwipePage();
    void closeSwipePage();

    /// Ends any drag, slide or countdown to one, and puts the camera at rest.
    void stopMoving();
    /// Slides to a neighbour over `duration` seconds, after `startPause`.
    void slide(int direction, float duration, float startPause = 0);
    /// Brings the slots up to date after the list has changed, leaving alone the levels that are still in place.
    void syncSlots();
    /// Fills a slot's card anew from the entry that it holds.
    void refreshCard(int place);
    void releaseAutomaticLock();

    // What the screens do differently

    /// A lay-out has started the current level.
    virtual void onLaidOut() {}
    /// A slide has started the new current level.
    virtual void onSlid(int /*direction*/) {}
    /// The player pulled on at the last entry and let go.
    virtual void onPulledPastEnd() {}
    /// A slide or spring-back is over.
    virtual void onMoveEnded() {}
    /// Whether a press on a swipe blocker locks the page rather than start a drag.
    virtual bool mayAim() const { return true; }

private:
    void buildSlot(int place);

    void handleTouch();
    void beginTouch();
    bool pressesBlocker() const;
    void followDrag();
    void endDrag();
    float dragRatio() const;
    bool canSlide(int direction) const;

    void countDownToSlide();
    void springBack(float duration);
    void startMove(int direction, float duration, float startPause);
    Sequence SmoothMove(int direction, float duration, float startPause);
    void finishSlide(int direction);
    void moveCamera(float offset);

    void endTouch() { fingerDown = lockedSwipe = false; }

    bool fingerDown = false;  ///< A drag that moves the camera.
    bool lockedSwipe = false; ///< A touch while the page is locked, which a long swipe unlocks.
    bool manualLock = false;
    float cameraOffset_ = 0; ///< World units towards the next level.
    SequenceId move_{};
};

} // namespace pinvale
