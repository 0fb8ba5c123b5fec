#pragma once

#include "backend/UGCLevel.h"
#include "platform/Platform.h"

namespace pinvale {

/// The feeds of player-made levels.
class swipePageLogic : public Manager {
public:
    static inline Ref<swipePageLogic> instance;

    bool onSwipePage = false; ///< A feed is open.
    bool lockedIn = false;    ///< No swiping.

    void OnLevelSolved();
    void lockUnlock(bool withSound, bool manual);
    void saveCurrentCode();
    void saveCurrentCodeLevelCreator();

    // From the server settings.
    int freeLikesPerSessionLimit = 10;
    int freeReportsPerSessionLimit = 3;
    float currentCodeTimeCriteria = 5; ///< Seconds on a level before it counts as the last one played.
    int refreshTreshold = 5;           ///< Only kept.

    Ref<Object> waitPanel; ///< Blocks input while any screen waits for the service.

    /// The follow-up gate, which lets everything through at once.
    void adTriggeringAction(const Action& action, bool /*adExceeption*/ = false) { callIfSet(action); }
    void deactivateAllLoadingScreens();
    void deactivateLoadingScreensLevelCreator();
    void setNicknameTexts();

    BackEnd::UGCLevels myRecentlyCreatedLevels;
    void activateSwipePageUI();
    void OpenUserLevelsPage(bool refresh);
    void goToMyAccountFromPost();
};

} // namespace pinvale
