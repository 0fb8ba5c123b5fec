#pragma once

#include "levelcode/levelCreator.h"
#include "levelformat/LevelCode.h"
#include "play/BallLouncher.h"
#include "play/LevelList.h"
#include "play/Mode2LevelMenager.h"
#include "play/Movement2.h"
#include "shell/GameModeChanger.h"
#include "shell/GameSettings.h"
#include "support/GameTest.h"

namespace pinvale::test {

using drive::Outcome;

/// The game, with the means to play a level through real pointer events.
///
///     playLevel({.bounces = 1, .exit = {ExitSide::Right, 2}});
///     shoot(135);
///     EXPECT_EQ(outcome(), Outcome::Solved);
class PlayTest : public GameTest {
protected:
    static Movement2& play() { return *Movement2::instance; }
    static Mode2LevelMenager& sequence() { return *Mode2LevelMenager::instance; }
    static BallLouncher& launcher() { return *play().LauncherScript; }
    static Vec2 ballPosition() { return play().object()->position(); }

    /// Plays a single code, booting the game first if it does not run yet.
    void playCode(const std::string& code) {
        if (!Movement2::instance) boot();
        drive::loadCode(code);
        frames();
    }
    void playLevel(const LevelDescription& level) { playCode(*levelcode::encode(level)); }

    /// Makes `levels` the built-in list until the next boot, and opens its pages.
    void openList(const std::vector<LevelDescription>& levels) {
        if (!Movement2::instance) boot();
        sequence().normalLevels.clear();
        for (const LevelDescription& level : levels) {
            sequence().normalLevels.push_back(LevelsSetting::fromCode(*levelcode::encode(level)));
            sequence().normalLevels.back()->Side = static_cast<int>(level.exitSide());
        }
        GameSettings::Instance->playBuiltInLevels();
        frames();
    }

    /// Pulls the ball back, and holds it, so that it would fly at `angle`: 0 is to the right and 90 is up. `pull` is
    /// the share of the longest pull. Near a wall the ball is stopped short, which bends the shot.
    void aim(float angle, float pull = 1) {
        const Vec2 start = launcher().StartPosition;
        press(onScreen(start));
        const float reach = 2 * launcher().Tolerance * (1 - std::sqrt(1 - pull));
        moveTo(onScreen(start - direction(angle) * reach));
        frames(); // Lets physics see what the ball lies on.
    }
    void shoot(float angle, float pull = 1) {
        aim(angle, pull);
        release();
    }

    /// Plays a stored solution, from the start of an attempt.
    void perform(const std::vector<Gesture>& gestures) { drive::perform(*this, gestures); }

    static Outcome state() { return drive::attemptState(); }

    /// Runs until the ball no longer flies, or for `patience` seconds.
    Outcome outcome(float patience = defaultPatience) {
        comesTrue([] { return state() != Outcome::Flying; }, patience);
        return state();
    }

    /// Runs until a solved level of a list has been followed by the next, or by the start screen.
    void awaitNextLevel() {
        until([] { return !play().IsOut && !sequence().StartTransition; });
    }
};

} // namespace pinvale::test
