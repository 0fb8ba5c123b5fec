/*
 * Takes the game through its start: onStart grants earned rewards, dresses the logo and opens the
 * loading screen, and agreeing to the terms starts the timer. onFrame then runs the bar down and
 * opens the start screen. Camera and panel sizes are fitted to the screen's aspect ratio once, at
 * start.
 */
#include "shell/GameStarter.h"

#include "economy/SpinningWheel.h"
#include "platform/storage/Preferences.h"
#include "play/levelProgressManager.h"
#include "shell/Countdown.h"
#include "shell/GameModeChanger.h"
#include "shell/GameSettings.h"
#include "shell/SoundMaker.h"
#include "shell/UIManager.h"

namespace pinvale {
namespace {

constexpr int seasonalLevelCount = 20;
constexpr int builtInLevelCount = 300;

/// The logo animation takes the last seconds of the bar.
constexpr float logoAnimationSeconds = 4;

/// The straight line through (a, atA) and (b, atB), at x.
float lineThrough(float a, float atA, float b, float atB, float x) {
    // For a camera at aspect 0.5 with the default sizes: (0.0625 * 6.7 + 0.05 * 5.4) / 0.1125,
    // about 6.12. `a` and `b` must differ, or this divides by 0.
    return ((a - x) * atB + (x - b) * atA) / (a - b);
}

} // namespace

void GameStarter::onStart() {
    gameModeChanger->setDeltaTime();
    grantProgressFlags();
    if (GameSettings::IsHalloween()) {
        // Swapped before the bar can run, as onFrame shows whichever object is held here.
        logoAnimtionObject = logoAnimtionObjectHalloween;
    } else {
        halloweenDecoration->hide();
    }
    OpenLoadingScreen();
    SetCameraSize();
    if (const auto scale = leaderboardScaleAt(screenAspect)) {
        for (const Ref<Object>& panel : leaderboardTransforms) panel->setLocalScale(*scale);
    }
}

void GameStarter::grantProgressFlags() {
    levelProgressManager& progress = *levelProgressManager::Instance;
    if (progress.getChristmasProgressNumber() == seasonalLevelCount) {
        prefs().setFlag("Candy Ball", true);
        prefs().setFlag("Ornaments", true);
    }
    if (progress.getTotalLevelProgress() == builtInLevelCount) prefs().setFlag("Solved It Ball", true);
    if (progress.getHalloweenProgressNumber() == seasonalLevelCount) prefs().setFlag("Spider", true);
}

void GameStarter::OpenLoadingScreen() {
    LoadingScreen->show();
    logoParent->show();
    loadingFill->fillAmount = 0;
    // Nothing but agreeing leads on from here, so the terms cannot be closed.
    UIManager::instance->requireTerms([this] { beginLoading(); }, UIManager::Refusal::NotOffered);
}

void GameStarter::beginLoading() {
    GameMode->show();
    backendStarter->show();
    // Starts the bar: until this is set, onFrame returns at once.
    loadingTimer = loadingTime;
}

void GameStarter::onFrame() {
    if (loadingTimer <= 0) return;
    const bool finished = countDown(loadingTimer);
    // The default loadingTime of 2.5 is already below 4, so the logo then shows from the bar's
    // first frame.
    if (loadingTimer < logoAnimationSeconds) logoAnimtionObject->show();
    if (finished) {
        OpenStartScreen();
    } else {
        // With 1 second left of 2.5, the bar is 0.6 full.
        loadingFill->fillAmount = (loadingTime - loadingTimer) / loadingTime;
    }
}

void GameStarter::OpenStartScreen() {
    LoadingScreen->hide();
    logoParent->hide();
    StartPanel->show();
    coinObject->show();
    soundMaker->playSoundTrack();
    spinningWheel->TryOpenWheel();
}

void GameStarter::SetCameraSize() {
    mainCamera().size = cameraSizeAt(screenAspect);
}

float GameStarter::cameraSizeAt(float aspect) const {
    // Beyond either ratio the size is held, not extrapolated.
    if (aspect >= aRes) return aCamSize;
    if (aspect <= bRes) return bCamSize;
    return lineThrough(aRes, aCamSize, bRes, bCamSize, aspect);
}

std::optional<float> GameStarter::leaderboardScaleAt(float aspect) const {
    if (aspect > bRes) return std::nullopt;
    // Not held at the lower end: 0.425 gives 0.95, and an aspect below bPanelRes gives less than
    // bPanelSize.
    return lineThrough(aPanelRes, aPanelSize, bPanelRes, bPanelSize, aspect);
}

} // namespace pinvale
