#include "backend/BackEndManager.h"
#include "backend/UGCManager.h"
#include "economy/ClassicRewardManager.h"
#include "economy/CurrencyManager.h"
#include "play/LevelMenager.h"
#include "play/MovementScript.h"
#include "play/tutorial/TutorialMovement.h"
#include "shell/GameModeChanger.h"
#include "support/PlayTest.h"
#include "userlevels/SwipePageCollections.h"
#include "userlevels/swipePageLogic.h"

namespace pinvale::test {
namespace {

/// What a new player meets in the first hour, from the start screen on.
class NewPlayer : public PlayTest {
protected:
    static MovementScript& classic() { return *MovementScript::instance; }

    Vec2 placeOf(std::string_view control) const {
        for (const drive::ControlInfo& info : controls()) {
            if (info.name == control) return info.position;
        }
        throw std::runtime_error(fmt::format("no control {}", control));
    }

    /// Fails the classic room in play by sending the ball into its closed exit.
    void loseRoom() {
        const ClassicRoom& room = classic().LevelScript->room();
        const Vec2 ball = room.ballPosition();
        drag(onScreen(ball), onScreen(ball - 0.5f * normalized(room.exit().center() - ball)), 0.1f);
    }

    static bool seesDailyWheel() { return BackEnd::BackEndManager::instance->spinningWheel->wheelPanel->isLive(); }

    /// Reads the tutorial's pages, solves its room and leaves through the loading screen to the start screen.
    void playTutorial() {
        tapWhenShown("tutorial");
        for (int page = 0; page < 3; ++page) tap("next");
        const TutorialMovement& room = *scene().root()->getBelow<TutorialMovement>();
        const Vec2 start = room.Ball->position();
        const Vec2 solvingPull{0.84f, 1.56f}; // World units, from the ball; found by trying.
        press(onScreen(start));
        moveTo(onScreen(start + solvingPull));
        frames();
        release();
        tapWhenShown("finishTutorial");
        until([this] { return canTap("play"); });
        wait(1); // The wheel would open as the start screen shows, once its day is stored.
    }
};

TEST_F(NewPlayer, TheDailyWheelOpensOnceAServerDayWhateverLeadsBackToTheStart) {
    wantsDailyWheel = true;
    boot();
    until("Daily spin");
    tap("closeWheel");

    playTutorial();
    EXPECT_FALSE(seesDailyWheel());
    playTutorial();
    EXPECT_FALSE(seesDailyWheel());

    advanceClock(24 * 3600.0);
    BackEnd::UGCManager::Instance->getBackendTime({}, {});
    playTutorial();
    EXPECT_TRUE(seesDailyWheel());
}

TEST_F(NewPlayer, ATapMeantForReviveNeverTakesTheActionThatReplacesIt) {
    struct Room {
        const char* name;
        std::function<void()> start;
        const char* revive;
        std::function<float()> offerLeft; ///< The share of the offer's time.
        const char* next;                 ///< What replaces the offer.
    };
    const std::vector<Room> rooms{
        {"classic",
         [this] {
             tap("classic");
             tap("playClassic");
             classic().LevelScript->startSolver(); // A revive is offered from the second room on.
             until([] { return classic().RequestedBounce == 2; }, 30);
         },
         "revive", [] { return classic().reviveImage->fillAmount; }, "playAgain"},
        {"double or nothing",
         [] {
             GameModeChanger::instance->ChangeGameMode(GameModeChanger::classicMode);
             classic().prizeMode = true;
             classic().prize = 10;
             classic().PlayGame();
         },
         "revive", [] { return classic().reviveImage->fillAmount; }, "leaveStake"},
        {"multiply",
         [this] {
             tapWhenShown("play"); // A multiply room is offered from a collection, and leads back to it.
             until("Level 1");
             SwipePageCollections::Instance->playMultiplyLevel(2, 3, 30);
         },
         "reviveMultiply", [] { return classic().multiplyReviveFill->fillAmount; }, "leaveMultiply"},
    };
    for (const Room& room : rooms) {
        SCOPED_TRACE(room.name);
        boot();
        room.start();
        classic().rewardManager->SetPins(~0); // No pin of the day takes over from the offer.
        frames(10);
        loseRoom();
        until([&] { return canTap(room.revive); }, 3);
        const Vec2 revive = placeOf(room.revive);
        comesTrue([&] { return room.offerLeft() < 0.01f; });

        press(revive); // In the offer's last moment, and lifted after it has gone.
        frames(10);
        release();
        wait(0.3f);
        EXPECT_FALSE(canTap(room.next)) << "in the first moments of what replaced the offer";
        tap(revive);
        wait(1);
        if (!canTap(room.next)) {
            ADD_FAILURE() << "a tap where Revive stood took the action of what replaced it";
            continue;
        }
        tap(room.next);
        frames();
        EXPECT_FALSE(canTap(room.next));
    }
}

TEST_F(NewPlayer, TheCollectionBonusBarCoversNeitherTheFieldNorTheTopBar) {
    boot();
    tapWhenShown("play");
    until("Level 1");
    solve();
    until([] { return CurrencyManager::Instance->bonusCanvas->alpha >= 1; });
    // In logical pixels from the bottom left, as the screen lays them out.
    const auto boundsOf = [](std::string_view name) {
        const Ref<Object> object = find(name);
        const Vec2 half = object->get<Element>()->size / 2.0f;
        return Rect{Vec2(object->position()) - half, Vec2(object->position()) + half};
    };
    const Rect bar = boundsOf("bonusBar");
    const float fieldLeft = Driver::onScreen({-2, 0}).x;
    EXPECT_LT(bar.max.x, fieldLeft);
    EXPECT_LT(bar.max.y, boundsOf("home").min.y);
}

TEST_F(NewPlayer, InAFeedASwipeTurnsThePageAndAPullOfTheBallShootsIt) {
    boot();
    tapWhenShown("userLevels");
    until([] { return swipePageLogic::instance->onSwipePage; });
    wait(2);
    const auto levelInView = [] { return swipePageLogic::instance->currentLevel()->itemID; };
    const std::string first = levelInView();
    const auto ballOnScreen = [] { return onScreen(Vec2(launcher().Ball->position())); };
    const Vec2 pageUp{0, -400}; // Pixels, top down: past the share of the screen that turns the page.

    // From the lower middle, inside the ball's holder but off the ball.
    const Vec2 belowTheBall = ballOnScreen() + Vec2(0, 45);
    drag(belowTheBall, belowTheBall + pageUp);
    until([&] { return levelInView() != first; });
    const std::string second = levelInView();
    wait(1);
    EXPECT_FALSE(launcher().Released);

    const Vec2 ball = ballOnScreen();
    drag(ball, ball - pageUp);
    frames();
    EXPECT_TRUE(launcher().Released);
    wait(1);
    EXPECT_EQ(levelInView(), second);
}

} // namespace
} // namespace pinvale::test
