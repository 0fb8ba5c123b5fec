/*
 * Brings the game to its start screen, puts a level code into play and performs gestures on it.
 * `perform` turns gesture times into frame counts and level points into screen points, and asks
 * `attemptState` before each gesture whether the attempt is already over. `solves` then waits for
 * the ball to stop flying and reads the same state for its verdict.
 */
#include "drive/Playing.h"

#include "backend/loginManager.h"
#include "economy/SpinningWheel.h"
#include "levelcode/levelCreator.h"
#include "platform/core/Dates.h"
#include "play/BallLouncher.h"
#include "play/Mode2LevelMenager.h"
#include "play/Movement2.h"
#include "shell/GameModeChanger.h"
#include "shell/GameStarter.h"

namespace pinvale::drive {
namespace {

// Does nothing while the profile has no data yet, so the caller has to repeat it.
void markDailyWheelPlayed(const Clock& calendar) {
    auto& data = BackEnd::loginManager::instance->userProfileData.data;
    if (data) (*data)[SpinningWheel::playedKey].value = formatDate(calendar.now(), DateForm::Day);
}

} // namespace

void bootToStartScreen(Driver& driver, const Action& prepare, bool wantsDailyWheel) {
    constexpr int gameScene = 1;
    constexpr float longestLoading = 30;
    driver.launch();
    callIfSet(prepare);
    driver.until([&] { return driver.engine().sceneIndex() == gameScene; });
    const Ref<GameStarter> starter = scene().root()->getBelow<GameStarter>();
    driver.until([&] { return starter->GameMode->isActive() || driver.canTap("agree"); });
    if (!starter->GameMode->isActive()) driver.tapWhenShown("agree");
    const auto hasLoaded = [&] {
        // Runs on every check, since the profile may arrive at any moment of the loading and the
        // mark must be set once it has.
        if (!wantsDailyWheel) markDailyWheelPlayed(driver.calendar());
        return !starter->LoadingScreen->isActive();
    };
    driver.until(hasLoaded, longestLoading);
}

void loadCode(const std::string& code) {
    Movement2::instance->StartPanel->hide();
    GameModeChanger::instance->ChangeGameMode(GameModeChanger::levelMode);
    if (!levelCreator::instance->readCode(code)) throw std::runtime_error("the level code cannot be read");
}

Outcome attemptState() {
    const Movement2& play = *Movement2::instance;
    // Tested before the pinned ball, so an attempt that shows both signs counts as solved.
    if (play.IsOut || !play.collisionChecker->isActive()) return Outcome::Solved;
    if (play.ballFixedPoint) return Outcome::Failed;
    return play.LauncherScript->Released ? Outcome::Flying : Outcome::Waiting;
}

void perform(Driver& driver, std::span<const Gesture> gestures) {
    // Times are counted in frames from here: a gesture at 0.5 is due after half of
    // `framesPerSecond` frames, however fast they run.
    const std::int64_t start = scene().frameCount();
    const auto goesOnUntil = [&](float time) {
        const auto isOver = [] { return attemptState() == Outcome::Solved || attemptState() == Outcome::Failed; };
        while (!isOver() && scene().frameCount() - start < std::lround(time * framesPerSecond)) driver.frames();
        return !isOver();
    };
    const Ref<Object> level = Mode2LevelMenager::instance->getCurrentLevel()->LevelObject;
    // Gesture points are relative to the level, whose position is read anew for each point.
    const auto onScreen = [&](Vec2 point) { return Driver::onScreen(Vec2(level->position()) + point); };

    for (const Gesture& gesture : gestures) {
        if (!goesOnUntil(gesture.time)) return;
        driver.press(onScreen(gesture.press));
        driver.moveTo(onScreen(gesture.release));
        // The result is ignored on purpose: even if the attempt ends during the hold, the pointer
        // must still be released.
        goesOnUntil(gesture.time + gesture.hold);
        driver.release();
    }
}

bool solves(Driver& driver, std::span<const Gesture> gestures) {
    perform(driver, gestures);
    driver.comesTrue([] { return attemptState() != Outcome::Flying; });
    return attemptState() == Outcome::Solved;
}

} // namespace pinvale::drive
