/*
 * Takes levels through the editor's posting flow, from a solve on test to a row marked published
 * or to a refusal. The fixture opens a level, waits for the login, writes the display name and the
 * agreed flag directly and solves, so that a test can start at the post button. From there it
 * waits either for the row to turn published or for a message that leaves it unpublished. Limits
 * and switches are set on the editor, the back end and the server settings, and posted levels are
 * looked up by code to see what was stored.
 */
#include "backend/BackEndManager.h"
#include "backend/UGCManager.h"
#include "play/Movement2.h"
#include "support/EditorTest.h"
#include "userlevels/LevelSlots.h"
#include "userlevels/swipePageLogic.h"
#include "userlevels/userLevel.h"

namespace pinvale::test {
namespace {

class Publishing : public EditorTest {
protected:
    /// A named player who has agreed to the rules, with `level` solved on test.
    void solveAsPublisher(const LevelDescription& level) {
        open(level);
        until([] { return BackEnd::BackEndManager::instance->logedIn; });
        // Name and flag stand in for the two prompts that the newcomer test goes through, so
        // posting does not stop at them.
        BackEnd::BackEndManager::instance->playerTitleDisplayName = "Ada";
        prefs().setFlag("agreePublishing", true);
        solveOnTest();
    }

    void publish(std::string_view button = "postButton") {
        tapWhenShown(button);
        until([] { return row().published; });
    }

    // The message has to be confirmed before "Failed" is looked for. The row stays unpublished, so
    // calls can follow one another on the same level.
    void expectRefusal(std::string_view message) {
        tapWhenShown("postButton");
        until(message);
        tapWhenShown("ok");
        EXPECT_TRUE(sees("Failed"));
        EXPECT_FALSE(row().published);
    }

    std::vector<online::Item> itemsWithCode(const std::string& code) {
        std::optional<online::SearchPage> page;
        // The answer comes through a callback that writes to a local by reference, so the wait
        // must stay in this function. An empty page still counts as an answer.
        BackEnd::UGCManager::Instance->SearchUGCItemByCode(code, [&](const auto& answer) { page = answer; }, {});
        until([&] { return page.has_value(); });
        return page->items;
    }
};

TEST_F(Publishing, ANewcomerIsAskedForTheRulesAndANameAndEndsOnTheirProfile) {
    open(easyLevel());
    solveOnTest();
    // Taken before posting, to compare with the hint that comes back with the posted level.
    const std::string hint = editor().hintCode;
    tapWhenShown("postButton");
    tapWhenShown("agreePublishMessageButton");
    tapWhenShown("nicknameInput");
    type("Ada");
    tap("confirmNickname");
    until("Level successfully published. You can post up to 5 levels each day");
    tapWhenShown("ok");
    until([] { return swipePageLogic::instance->accountPanel->isLive(); });
    // The row holds the code as text, which only compares with the slot's code once it is in raw
    // form.
    until([] { return LevelSlots::at(LevelSlots::Current).code == *levelcode::rawForm(row().codeText); });
    EXPECT_FALSE(editor().creativeModePanel->isActive() || editor().realLevel->isActive());
    const auto items = itemsWithCode(row().codeText);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].displayProperties.levelObjects, "Peg ");
    EXPECT_EQ(items[0].displayProperties.hintCode, hint);

    openMyLevels();
    until("Published");
    tap("editLevel");
    tap("moreBounces");
    undo();
    // After an edit and its undo the row still counts as solved, but the published mark does not
    // come back.
    EXPECT_TRUE(row().solved && !row().published);
}

TEST_F(Publishing, TheSecondButtonPostsTheStoredCodeWithoutAnotherLevelsHint) {
    solveAsPublisher(easyLevel());
    tapWhenShown("keepEditing");
    // Plants a hint that no solve of this level made. Were it carried through the reopening and
    // the post, the item found below would hold it instead of an empty one.
    editor().hintCode = "a" + levelcode::getCodeFromPosition({1, 1});
    reopen();
    tap("testPlay");
    publish("publishButton2");
    const auto items = itemsWithCode(row().codeText);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].displayProperties.hintCode, "");
}

TEST_F(Publishing, TheEditorOpenedFromTheFeedLeadsBackThere) {
    solveAsPublisher(easyLevel());
    publish();
    boot();
    tapWhenShown("userLevels");
    tapWhenShown("newLevel");
    add(ObjectKind::Wall);
    leave();
    until([] { return swipePageLogic::instance->userLevelsPanel->isLive(); });
    shootUp(ballPlace);
    // The ball rising past 3 shows that the feed's level really takes shots again, not just that
    // its panel is back.
    until([] { return Movement2::instance->object()->position().y > 3; });
}

TEST_F(Publishing, TheSameLevelAndOneOverTheDailyLimitAreRefused) {
    solveAsPublisher(easyLevel());
    publish();
    solveAsPublisher(easyLevel());
    expectRefusal("the exect same level is already published");

    // One level is already posted, so a limit of 1 is used up. The level has to be another one, or
    // it would be refused as a duplicate instead.
    setServerSetting("dailyPostLimit", "1");
    solveAsPublisher(easyLevel(1));
    BackEnd::UGCManager::Instance->featured = true;
    expectRefusal("you reached your daily limit of 1 levels, but you can post 1 new levels Tomorrow");
}

TEST_F(Publishing, EachCheckGivesItsMessageAndLeavesTheButtonReady) {
    solveAsPublisher(easyLevel());
    editor().PostingAllowed = false;
    expectRefusal("Posting a level is temporary dissabled");
    editor().PostingAllowed = true;
    editor().LevelLenghtLimit = 10;
    expectRefusal("Too many elements");
    // The same level passes at 0, as the publish below shows, so zero does not act as a limit of
    // no elements.
    editor().LevelLenghtLimit = 0;
    failServiceCalls(1);
    expectRefusal("An unexpected error occurred");
    failServiceCalls(0);
    publish();

    solveAsPublisher({.ballHolder = {ballPlace}});
    expectRefusal("Your level is too simple");
}

TEST_F(Publishing, TooLittleProgressOrNoNameEndsIt) {
    open(easyLevel());
    // The rules are agreed to but no name is set, so the nickname prompt is what comes up once the
    // progress suffices.
    prefs().setFlag("agreePublishing", true);
    solveOnTest();
    BackEnd::BackEndManager::instance->requiredProgress = 3;
    tapWhenShown("postButton");
    until("You need to solve at least 3 classic levels");
    tapWhenShown("ok");
    EXPECT_FALSE(sees("Failed"));

    BackEnd::BackEndManager::instance->requiredProgress = 0;
    tap("postButton");
    tapWhenShown("closeNickname");
    until("You have to enter a username in order to publish a level");
    tapWhenShown("ok");
    EXPECT_TRUE(sees("Failed") && canTap("postButton"));
}

TEST_F(Publishing, ThePerformanceBudgetWarnsNearItsLimitAndStopsAboveIt) {
    open({.objects = std::vector<ObjectDescription>(19)});
    // Limit, allowed, warned, each for 19 objects: 0 sets no limit, 19 of 22 is 86% and passes
    // quietly, 19 of 20 is 95% and warns, 19 of 18 is refused. Nothing in the loop closes the
    // pop-up, so the cases without it come first.
    const std::tuple<int, bool, bool> cases[] = {
        {0, true, false}, {22, true, false}, {20, true, true}, {18, false, true}};
    for (const auto& [limit, allowed, warned] : cases) {
        editor().obstaclesLimit = limit;
        EXPECT_EQ(editor().ShowPerformanceWarning(), allowed) << limit;
        EXPECT_EQ(editor().performancePopUp->isActive(), warned) << limit;
    }
    // The last case leaves the limit at 18, and 19 / 18 = 1.0556 is shown as 105.6.
    EXPECT_EQ(editor().performanceSliderText->text, "105.6");
    editor().performancePopUp->hide();

    tap("weightHelp");
    EXPECT_THAT(takeMessage(), testing::HasSubstr("A level of up to 18 can be published"));
}

} // namespace
} // namespace pinvale::test
