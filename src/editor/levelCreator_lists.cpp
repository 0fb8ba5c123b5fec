/*
 * Keeps the player's two level lists, one of entered codes and one of own levels, and moves
 * between these lists and the editor. The rows on screen are the data: saving reads them back into
 * stored levels, and loading builds them again. While an own level is edited,
 * currentUIObjectCreative is its row, and writeAndSave puts the level's code into that row and
 * stores the list. That row must therefore be set before the editor saves anything. The rest
 * brings codes in from the panel for edit codes and out to the clipboard.
 */
#include "levelcode/levelCreator.h"

#include "editor/CreativeLevelUIObject.h"
#include "editor/SaveSystem.h"
#include "editor/codeLvlUIObject.h"
#include "levelformat/LevelCode.h"
#include "platform/core/Strings.h"
#include "play/Movement2.h"
#include "shell/GameModeChanger.h"
#include "shell/ObjectLists.h"
#include "shell/PopUp.h"
#include "shell/SoundMaker.h"
#include "shell/UIManager.h"
#include "userlevels/swipePageLogic.h"

namespace pinvale {
namespace {

// New rows go in at the top, so the walk starts from the bottom. Levels stored as A, B, C appear
// as C, B, A and are read back as A, B, C, which keeps the order stable from save to load.
template <class Row>
Refs<Row> oldestFirst(const Object& list) {
    Refs<Row> rows;
    for (int i = list.childCount() - 1; i >= 0; --i) rows.push_back(list.child(i)->get<Row>());
    return rows;
}

Ref<Object> addTopRow(const Template& source, Ref<Object> list) {
    const Ref<Object> row = instantiate(source, list);
    row->setSiblingIndex(0);
    list->getAbove<ScrollArea>()->scrollToTop();
    return row;
}

/// The level code within an edit code, or what to tell the player.
Result<std::string> expandEditCode(std::string_view text) {
    const Failure nothingEntered{"You didn't enter the code"};
    if (text.empty()) return nothingEntered;
    auto code = levelcode::DecompressText(text);
    if (!code) {
        // Text that fails to decompress is told apart: a damaged edit code should be copied again,
        // while other text is no edit code.
        if (levelcode::isDamagedCompression(text)) return Failure{"This edit code is damaged: copy it again"};
        return Failure{"The level you entered is not for editing"};
    }
    if (code->empty()) return nothingEntered;
    if (!levelcode::isValid(*code) || !levelcode::parse(*code)) return Failure{"The code you entered is not valid"};
    return code;
}

/// A list whose file was damaged is as it was before its last save.
void tellOfPreviousList(std::string_view list) {
    UIManager::instance->showMessage(
        fmt::format("The file of your {} was damaged, so the list is as it was before it was last saved: the level "
                    "added last, or the last change to one, may be missing",
                    list),
        ErrorMessage, true);
}

} // namespace

void levelCreator::loadAllLevelCodes() {
    bool previous = false;
    for (const SaveSystem::StoredLevel& level : SaveSystem::LoadCodes(previous)) {
        codeLvlUIObject& row = *addCodeRow();
        row.setCode(level.code);
        row.nameInput->setTextSilently(level.name);
        row.placed = true;
        if (level.solved) row.markSolved();
        levelCodes.push_back(level.code);
    }
    if (previous) tellOfPreviousList("level codes");
}

void levelCreator::loadAllCreativeLevels() {
    bool previous = false;
    for (const SaveSystem::StoredLevel& level : SaveSystem::LoadCodesCreative(previous)) {
        CreativeLevelUIObject& row = *addCreativeRow(level.code);
        row.nameInput->setTextSilently(level.name);
        row.solved = level.solved;
        row.published = level.published;
        // addCreativeRow showed the state before these flags were set, so it is shown again.
        row.showState();
        row.showCode();
    }
    if (previous) tellOfPreviousList("own levels");
}

Ref<codeLvlUIObject> levelCreator::addCodeRow() {
    return addTopRow(codeLevelUIPrefab, codeLevelsTransform)->get<codeLvlUIObject>();
}

Ref<CreativeLevelUIObject> levelCreator::addCreativeRow(const std::string& levelCode) {
    const auto row = addTopRow(creativeLevelUIPrefab, creativeLevelsTransform)->get<CreativeLevelUIObject>();
    row->codeText = levelCode;
    row->showState();
    return row;
}

Refs<codeLvlUIObject> levelCreator::codeRows() const {
    Refs<codeLvlUIObject> rows = oldestFirst<codeLvlUIObject>(*codeLevelsTransform);
    // A row still waiting for its code, such as one from plusCodelevel, is left out and so not
    // stored.
    std::erase_if(rows, [](const auto& row) { return !row->hasCode(); });
    return rows;
}

void levelCreator::SaveCodes() {
    SaveSystem::StoredLevels levels;
    // Rebuilt together with the stored list, so both hold the same codes in the same order.
    levelCodes.clear();
    for (const Ref<codeLvlUIObject>& row : codeRows()) {
        levels.push_back({row->codeInput->text(), row->nameInput->text(), row->solved});
        levelCodes.push_back(levels.back().code);
    }
    SaveSystem::SaveCodes(levels);
}

void levelCreator::SaveCreativeCodes() {
    SaveSystem::StoredLevels levels;
    for (const auto& row : oldestFirst<CreativeLevelUIObject>(*creativeLevelsTransform)) {
        levels.push_back({row->codeText, row->nameInput->text(), row->solved, row->published});
    }
    SaveSystem::SaveCodesCreative(levels);
}

void levelCreator::deleteRow(Ref<Object> row) {
    deleteMessagePanel->show();
    deleteButton->onClick.set([this, row] {
        // Asked before the row is destroyed, as its parent decides which list to save. The save
        // follows the destroy, because it reads the rows in the list.
        const bool creative = row->parent() == creativeLevelsTransform;
        row->destroy();
        creative ? SaveCreativeCodes() : SaveCodes();
        deleteMessagePanel->hide();
    });
}

void levelCreator::plusCodelevel() {
    plusObject->hide();
    addCodeRow()->codeInput->focus();
}

void levelCreator::saveCode(const std::string& levelCode) {
    codeLvlUIObject& row = *addCodeRow();
    row.setCode(levelCode);
    row.placed = true;
    SaveCodes();
}

void levelCreator::openNewLevel() {
    // Set before writeAndSave, which stores the new level in this row.
    currentUIObjectCreative = addCreativeRow({});
    code.clear();
    loadForEditing({.exit = {.side = ExitSide::Right}});
    writeAndSave(false);
    showEditor();
}

bool levelCreator::openCreativeLevel(Ref<CreativeLevelUIObject> row) {
    currentUIObjectCreative = row;
    // The editor is not shown for a code that cannot be read, and the caller gets false.
    if (!readCodeCreative(row->codeText)) return false;
    showEditor();
    return true;
}

void levelCreator::showEditor() {
    creator = true;
    hintCode.clear();
    GameModeChanger::instance->ChangeGameMode(GameModeChanger::levelMode);
    setAllActive({codeModePanel, normalLevelPanel, creativeMenuPanel, realLevel, levelModeLevel}, false);
    setActive(true);
    showTestPlay(false);
    Movement2::instance->loadCreativeLevel();
    immidiateCloseCatalog();
}

void levelCreator::backToLevelCreativeMenu() {
    switchToCreative();
    deselect();
    if (catalog->isActive()) immidiateCloseCatalog();
    creator = false;
    setAllActive({mode2, creativeLevel, creativeModePanel, object()}, false);
    creativeMenuPanel->show();
    if (fromSwipePage) {
        Movement2::instance->closeCreativeMenu();
        swipePageLogic::instance->OpenUserLevelsPage(false);
        swipePageLogic::instance->activateSwipePageUI();
    }
}

void levelCreator::writeAndSave(bool solved) {
    CreativeLevelUIObject& row = *currentUIObjectCreative;
    // A level that no longer fits a code stays stored as it last did.
    code = row.codeText;
    writeCode();
    // A solved level is verified by the code just written, so this must follow writeCode.
    if (solved) lastVerifiedCode = code;

    row.codeText = code;
    // Solved holds only for the exact code last verified. Editing A into B clears it, and going
    // back to A sets it again.
    row.solved = code == lastVerifiedCode;
    // Published can only be lost here: it goes with the first unsolved save and does not come back
    // when solved does.
    row.published = row.published && row.solved;
    row.showState();
    row.showCode();
    SaveCreativeCodes();
}

void levelCreator::OpenExistingLevelPanel() {
    SoundMaker::instance->playClickSound();
    existingLevelInputField->setTextSilently({});
    existingLevelPanelErrorText->text.clear();
    existingLevelPanel->show();
    existingLevelInputField->focus();
}

void levelCreator::EditExistingLevel() {
    const auto levelCode = expandEditCode(trimmedView(existingLevelInputField->text()));
    // Clears an earlier message on success; on failure the panel stays open with the new one.
    existingLevelPanelErrorText->text = levelCode ? "" : levelCode.failure().message;
    if (!levelCode) return;
    openCreativeLevel(addCreativeRow(*levelCode));
    CloseExistingLevelPanel();
}

void levelCreator::CloseExistingLevelPanel() {
    SoundMaker::instance->playClickSound();
    existingLevelPanel->hide();
}

void levelCreator::openCopyCodePanel(const CreativeLevelUIObject& row) {
    SoundMaker::instance->playClickSound();
    // Kept for the two copy buttons, which act later, when the row is no longer at hand.
    copyingCode = row.codeText;
    copyForPlayBtn->setActive(row.solved);
    copyCodePanel->show();
}

void levelCreator::copyCodeForPlay() {
    copyToClipboard(copyingCode);
}

void levelCreator::copyCodeForEdit() {
    copyToClipboard(levelcode::editForm(copyingCode));
}

void levelCreator::copyCode() {
    // Copies nothing when the level cannot be written as a code.
    if (writeCode()) copyToClipboard(code);
}

void levelCreator::copyToClipboard(const std::string& text) {
    setClipboardText(text);
    copiedPopUp->show();
}

} // namespace pinvale
