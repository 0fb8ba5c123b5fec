#include "backend/BackEndManager.h"
#include "support/EditorTest.h"
#include "userlevels/LevelSlots.h"
#include "userlevels/swipePageLogic.h"
#include "userlevels/userLevel.h"

namespace pinvale::test {
namespace {

using PublishJourney = EditorTest;

// From a feed into the editor and back: the feed that was left is found again, led by the new level.
TEST_F(PublishJourney, ThePublishedLevelLeadsTheRecentFeed) {
    boot();
    until([] { return BackEnd::BackEndManager::instance->logedIn; });
    BackEnd::BackEndManager::instance->playerTitleDisplayName = "Ada";
    prefs().setFlag("agreePublishing", true);
    tapWhenShown("userLevels");
    until([] { return swipePageLogic::instance->onSwipePage; });
    wait(2);
    tapWhenShown("newLevel");
    add(ObjectKind::Peg); // Unlike every other new level.
    deselect();
    tapWhenShown("testPlay");
    wait(0.2f);
    // A new level's ball sees its exit straight across, on the right wall.
    const Vec2 ball{0, -3};
    drag(onScreen(ball), onScreen(ball - 0.7f * normalized(Vec2(2, 3))));
    until("Level solved");
    tapWhenShown("postButton");
    tapWhenShown("ok");
    until([] { return swipePageLogic::instance->accountPanel->isLive(); });
    const std::string published = *levelcode::rawForm(row().codeText);
    tap("back");
    wait(2);
    EXPECT_EQ(LevelSlots::at(LevelSlots::Current).code, published);
}

} // namespace
} // namespace pinvale::test
