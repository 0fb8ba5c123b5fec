/*
 * Drives the editor's two level lists, the player's own levels and the entered level codes, by
 * taps and typing, then checks both the screen and what SaveSystem reads back. The fixture's
 * helpers put a list into storage at boot, open it and press controls by row. Storage holds the
 * oldest level first while the screen shows the newest on top, so row and storage indices run in
 * opposite directions: with three levels, row 0 is levels[2]. Steps within a test depend on order,
 * since keyboard focus and open panels carry over from one step to the next.
 */
#include "editor/SaveSystem.h"
#include "platform/core/Strings.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/ListFile.h"
#include "support/EditorTest.h"

namespace pinvale::test {
namespace {

class LevelLists : public EditorTest {
protected:
    // Dereferences the result of encode, so the variant must be one that can be encoded. Tests
    // that tell rows apart by code also need different variants to give different codes.
    static std::string easyCode(int variant) { return *levelcode::encode(easyLevel(variant)); }

    void openCodes(const SaveSystem::StoredLevels& levels) {
        boot([&] { SaveSystem::SaveCodes(levels); });
        tapWhenShown("editor");
        tapWhenShown("playCodes");
    }

    /// Of the rows on the screen, from the top.
    void tapInRow(std::string_view name, int index) {
        frames(2);
        auto found = controls();
        std::erase_if(found, [&](const drive::ControlInfo& control) { return control.name != name; });
        tap(found.at(index).position);
    }

    /// As a slip in copying by hand leaves it.
    static std::string withOneLetterChanged(std::string text) {
        std::size_t middle = text.size() / 2;
        while (!std::isalpha(static_cast<unsigned char>(text[middle]))) ++middle;
        text[middle] = text[middle] == 'q' ? 'r' : 'q';
        return text;
    }

    void addCode(const std::string& code) {
        tapWhenShown("addCode");
        type(code);
        pressKey(Key::Enter);
    }
};

TEST_F(LevelLists, RowsKeepTheirOrderThroughRenamingAndDeleting) {
    boot([] { SaveSystem::SaveCodesCreative({{easyCode(0), "A", true}, {easyCode(1), "B"}, {easyCode(2), "C"}}); });
    tapWhenShown("editor");
    tapWhenShown("createLevels");
    // Row 0 is C, the last one stored. Row 1 below is then B, which leaves A and the renamed C, in
    // that order.
    tapInRow("levelName", 0);
    type("Newest");
    pressKey(Key::Enter);
    tapInRow("deleteLevel", 1);
    tapWhenShown("confirmDelete");

    const auto levels = SaveSystem::LoadCodesCreative();
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_TRUE(levels[0].name == "A" && levels[0].solved);
    EXPECT_TRUE(levels[1].name == "Newest" && levels[1].code == easyCode(2));
}

TEST_F(LevelLists, NamesInEveryScriptAreDrawnInTheirOwnLetters) {
    // Three letters each. The first are in no face at all, and so show the boxes that the others must not.
    const std::vector<std::string> names{"\U0010FFFD\U0010FFFD\U0010FFFD", "さくら", "中文名", "한국어"};
    SaveSystem::StoredLevels levels;
    for (std::size_t i = 0; i < names.size(); ++i) levels.push_back({easyCode(static_cast<int>(i)), names[i]});
    boot([&] { SaveSystem::SaveCodesCreative(levels); });
    tapWhenShown("editor");
    tapWhenShown("createLevels");
    frames(2);

    constexpr Pixels nameBand{280, 36};
    const Bitmap screen = picture();
    std::vector<Bitmap> drawn;
    for (const drive::ControlInfo& control : controls()) {
        if (control.name != "levelName") continue;
        drawn.push_back(screen.part(Pixels(control.position) - nameBand / 2, nameBand));
    }
    ASSERT_EQ(drawn.size(), names.size());
    // Every pair is compared, six for the four names. A script without a face would draw the same
    // three boxes as the first name and fail here.
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        for (std::size_t j = i + 1; j < drawn.size(); ++j) EXPECT_NE(drawn[i], drawn[j]) << names[i] << names[j];
    }
}

TEST_F(LevelLists, ARowShowsItsStoredCodeFromTheStartAndTheNewCodeAfterEachSave) {
    boot([] { SaveSystem::SaveCodesCreative({{easyCode(0), "Solved", true}, {easyCode(1), "Open"}}); });
    tapWhenShown("editor");
    tapWhenShown("createLevels");
    until("Solved");
    EXPECT_TRUE(sees(easyCode(0)));
    EXPECT_TRUE(sees(easyCode(1)));

    tapInRow("editLevel", 0);
    tap("moreBounces");
    const std::string changed = row().codeText;
    // Without this difference, finding the code in the list at the end would not prove that the
    // row was refreshed.
    ASSERT_NE(changed, easyCode(1));
    leave();
    until("My levels");
    EXPECT_TRUE(sees(changed));
}

TEST_F(LevelLists, ShortListsAndUnreadableCodesLoseNothing) {
    // Writes a list of bare codes, with no names or solved flags, to show that such a list still
    // loads. The unreadable code is last and so appears in row 0.
    boot([] { saveList<std::string>(dataFolder().shared(), "levelCodesCreative.fun", {easyCode(0), "nonsense"}); });
    tapWhenShown("editor");
    tapWhenShown("createLevels");
    tapInRow("editLevel", 0);
    until("This level code is damaged");
    tapInRow("editLevel", 1);
    EXPECT_EQ(row().codeText, easyCode(0));
    EXPECT_EQ(SaveSystem::LoadCodesCreative().at(1).code, "nonsense");
}

TEST_F(LevelLists, AnEditCodeOpensTheSameLevelInANewRow) {
    open(easyLevel());
    leave();
    tapWhenShown("copyLevel");
    until([&] { return canTap("copyForEditBtn"); });
    // The level has not been solved yet, so only the copy for editing can be pressed.
    EXPECT_FALSE(canTap("copyForPlayBtn"));
    tap("copyForEditBtn");
    tap("closeCopyCodePanelBtn");
    pasteEditCode(clipboardText());
    EXPECT_EQ(row().codeText, easyCode(0));
    EXPECT_EQ(SaveSystem::LoadCodesCreative().size(), 2u);
}

TEST_F(LevelLists, ABadEditCodeGivesItsMessageAndAddsNoRow) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "You didn't enter the code"},
        {easyCode(0), "The level you entered is not for editing"},
        {withOneLetterChanged(levelcode::editForm(easyCode(0))), "This edit code is damaged: copy it again"},
        {levelcode::CompressText("ab"), "The code you entered is not valid"},
        {levelcode::CompressText("\u00E0junk"), "The code you entered is not valid"},
        {levelcode::CompressText(*levelcode::withChecksum("0wEsv")), "The code you entered is not valid"},
    };
    openMyLevels();
    for (const auto& [text, message] : cases) {
        pasteEditCode(text);
        EXPECT_TRUE(sees(message)) << text;
        // Closing the panel takes the old message away, which matters because the last three cases
        // expect the same words.
        tap("closeExistingLevelPanelBtn");
    }
    EXPECT_EQ(editor().creativeLevelsTransform->childCount(), 0);
}

TEST_F(LevelLists, ASolveHoldsUntilTheLevelChangesAndAgainWhenItChangesBack) {
    open(easyLevel());
    solveOnTest();
    tapWhenShown("keepEditing");
    // Zooming leaves the level itself as it was, so the solve stands. One more bounce changes the
    // level and drops the solve until undo brings the solved state back.
    tap("zoomOut");
    EXPECT_TRUE(row().solved);
    tap("moreBounces");
    EXPECT_FALSE(SaveSystem::LoadCodesCreative()[0].solved);
    undo();
    EXPECT_TRUE(SaveSystem::LoadCodesCreative()[0].solved);
}

TEST_F(LevelLists, ACopiedPlayCodeIsAddedNamedPlayedAndRenamed) {
    open(easyLevel());
    solveOnTest();
    tapWhenShown("keepEditing");
    leave();
    tapWhenShown("copyLevel");
    tapWhenShown("copyForPlayBtn");
    EXPECT_TRUE(sees("Code copied"));
    until([&] { return !sees("Code copied"); });

    const std::string code = clipboardText();
    openCodes({});
    addCode("nonsense");
    until("This level code is damaged");
    addCode(code);
    // No tap is needed: an accepted code moves the focus to the name field, and Enter there starts
    // play.
    type("First");
    pressKey(Key::Enter);
    shootUp(ballPlace);
    tapWhenShown("backToCodes");
    tapWhenShown("levelName");
    type("Second");
    pressKey(Key::Enter);

    const auto levels = SaveSystem::LoadCodes();
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].name, "Second");
    EXPECT_TRUE(levels[0].solved);
    EXPECT_TRUE(canTap("addCode"));
}

TEST_F(LevelLists, ANewRowKeepsItsNameUntilItsCodeComes) {
    const std::string name = "Lune \U0001F319 d\u2019\u00E9t\u00E9";
    openCodes({});
    tapWhenShown("addCode");
    tap("levelName");
    type(name);
    // The counter goes by code points: this name has 12, so it shows 12/24, though it takes 19
    // bytes in UTF-8.
    EXPECT_TRUE(sees(fmt::format("{}/24", toUtf32(name).size())));
    tap("levelCode");
    type("nonsense");
    pressKey(Key::Enter);
    until("This level code is damaged");
    tapWhenShown("levelCode");
    type(easyCode(0));
    pressKey(Key::Enter);
    // The first Enter hands in the code and moves to the name, which is already filled in; the
    // second accepts it and starts play.
    pressKey(Key::Enter);
    shootUp(ballPlace);
    tapWhenShown("backToCodes");

    const auto levels = SaveSystem::LoadCodes();
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].name, name);
    EXPECT_TRUE(levels[0].solved);
}

TEST_F(LevelLists, ANewRowLeftEmptyGoesAndATooLongNameStopsAtTheLimit) {
    openCodes({});
    tapWhenShown("addCode");
    tap("levelName");
    tap("levelCode");
    // Moving between the row's own fields keeps it; pressing something outside while both are
    // empty removes it.
    tap("autoPlay");
    EXPECT_EQ(editor().codeLevelsTransform->childCount(), 0);

    tapWhenShown("addCode");
    tap("levelName");
    type(std::string(30, 'x'));
    EXPECT_TRUE(sees("24/24"));
    // Leaving the name field hides the counter, but the row stays because it has a name, cut from
    // 30 letters to 24.
    tap("autoPlay");
    EXPECT_FALSE(sees("24/24"));
    EXPECT_TRUE(sees(std::string(24, 'x')));
}

TEST_F(LevelLists, ACodeDeletedWhileItIsBeingNamedIsNotPlayed) {
    // Entered with Enter, the name field has the focus when delete is pressed; entered by that press, the question.
    for (const auto& [enter, answer] : {std::pair{true, "deleteMessageCloseButton"}, {false, "confirmDelete"}}) {
        // Each pass boots again with an empty list. Closing the question keeps the row, so one
        // level is stored; confirming leaves none. In both, a pressable addCode shows that the
        // list is still open and no level has started.
        openCodes({});
        tapWhenShown("addCode");
        type(easyCode(0));
        if (enter) pressKey(Key::Enter);
        tapInRow("deleteLevel", 0);
        tapWhenShown(answer);
        EXPECT_TRUE(canTap("addCode")) << answer;
        EXPECT_EQ(SaveSystem::LoadCodes().size(), enter ? 1u : 0u) << answer;
    }
}

TEST_F(LevelLists, AutoPlayRunsUpToTheNewestAndReturnsToTheMenu) {
    openCodes({{easyCode(0), "Oldest"}, {easyCode(1), "Middle"}, {easyCode(2), "Newest"}});
    tapWhenShown("autoPlay");
    EXPECT_TRUE(sees("Auto play: On"));
    // Row 1 is Middle. Auto play goes on from there to Newest, so Oldest, stored before the
    // starting point, stays unsolved.
    tapInRow("playLevel", 1);
    shootUp(ballPlace);
    until("Newest");
    wait(1.5f);
    shootUp(ballPlace);
    until("Level codes");

    const auto levels = SaveSystem::LoadCodes();
    EXPECT_TRUE(!levels[0].solved && levels[1].solved && levels[2].solved);
}

TEST_F(LevelLists, AutoPlayReturnsToTheMenuAtACodeThatCannotBeBuilt) {
    openCodes({{easyCode(0), "Good"}, {"nonsense", "Bad"}});
    tapWhenShown("autoPlay");
    // Bad was stored last and sits in row 0, so row 1 is Good and auto play meets the unreadable
    // code next.
    tapInRow("playLevel", 1);
    shootUp(ballPlace);
    until("Level codes");
    EXPECT_FALSE(SaveSystem::LoadCodes()[1].solved);
}

TEST_F(LevelLists, PlayOnACodeThatCannotBeReadSaysSoAgain) {
    openCodes({});
    addCode(withOneLetterChanged(easyCode(0)));
    until("This level code is damaged");
    wait(4);
    // The first message must be gone, or the check after pressing play could pass on the old one.
    ASSERT_FALSE(sees("This level code is damaged"));
    tapInRow("playLevel", 0);
    EXPECT_TRUE(sees("This level code is damaged"));
    EXPECT_TRUE(canTap("addCode"));
}

TEST_F(LevelLists, AFailInCodePlayLeavesOnlyTheRestartBarToPress) {
    LevelDescription closedExit = easyLevel();
    // Only the bounce count differs from the easy level, and with it the same upward shot fails.
    closedExit.bounces = 1;
    openCodes({{*levelcode::encode(closedExit), "Closed"}});
    tapInRow("playLevel", 0);
    shootUp(ballPlace);
    until([&] { return canTap("tryAgain"); });
    for (const char* covered : {"restart", "startTimer", "setTimer"}) EXPECT_FALSE(canTap(covered)) << covered;
}

TEST_F(LevelLists, TheCountdownEndsCodePlay) {
    openCodes({{easyCode(0), "Timed"}});
    tapInRow("playLevel", 0);
    // With no time set, this first press leads to the panel that asks for one; the press after
    // closing it starts the countdown.
    tap("startTimer");
    tapWhenShown("timerInputField");
    type("2");
    tap("closeTimerPanel");
    tap("startTimer");
    until("Out of time", 2.5f);
    tapWhenShown("closeOutOfTime");
    EXPECT_TRUE(canTap("addCode"));
}

} // namespace
} // namespace pinvale::test
