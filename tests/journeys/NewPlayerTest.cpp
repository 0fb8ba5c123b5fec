#include "backend/BackEndManager.h"
#include "backend/UGCManager.h"
#include "play/tutorial/TutorialMovement.h"
#include "support/PlayTest.h"

namespace pinvale::test {
namespace {

/// What a new player meets in the first hour, from the start screen on.
class NewPlayer : public PlayTest {
protected:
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

} // namespace
} // namespace pinvale::test
