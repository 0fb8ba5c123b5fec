#include "levelcode/levelCreator.h"

#include "editor/CreativeLevelUIObject.h"
#include "editor/codeLvlUIObject.h"
#include "platform/core/Strings.h"
#include "play/Mode2LevelMenager.h"
#include "play/Movement2.h"
#include "shell/GameModeChanger.h"
#include "shell/ObjectLists.h"
#include "shell/StoredSwitch.h"

namespace pinvale {

void levelCreator::playCreativeLevel() {
    if (!isActive()) return switchToCreative();

    // A solve vouches for the stored code, so a level that does not fit one is not played.
    if (!writeCode()) return;
    if (catalog->isActive()) immidiateCloseCatalog();
    deselect();
    mode2->show();
    if (!readCode(code)) return mode2->hide();
    showTestPlay(true);
    resetPublishButtons();
    activatePublishButton2();
}

void levelCreator::switchToCreative() {
    if (isActive()) return;
    Movement2::instance->Restart();
    Movement2::instance->backToEdit();
    showTestPlay(false);
}

void levelCreator::showTestPlay(bool running) {
    testPlayControls->setActive(running);
    setAllActive({editControls, catalogButton->object()}, !running);
}

void levelCreator::setSolvedPanelCreative() {
    postButton->setActive(!currentUIObjectCreative->published);
}

void levelCreator::playLevel(Ref<codeLvlUIObject> row) {
    // A code left in its field could not be read when it was entered: tell the player again.
    if (!row->hasCode()) {
        if (const std::string typed = trim(row->codeInput->text()); !typed.empty()) parseCode(typed);
        return;
    }
    const Refs<codeLvlUIObject> rows = codeRows();
    playLevels(static_cast<int>(std::ranges::find(rows, row) - rows.begin()));
}

bool levelCreator::playLevels(int startLevel) {
    const Refs<codeLvlUIObject> rows = codeRows();
    if (startLevel >= std::ssize(rows)) return false;
    currentLevel = startLevel;
    currentUIObject = rows[startLevel];
    return playLevelWithCode(currentUIObject->codeInput->text(), currentUIObject->nameInput->text());
}

bool levelCreator::playLevelWithCode(std::string_view levelCode, const std::string& name) {
    if (!parseCode(levelCode)) return false;
    GameModeChanger::instance->ChangeGameMode(GameModeChanger::levelMode);
    mode2->show();
    readCode(levelCode);
    setAllActive({creativeModePanel, normalLevelPanel, StartPanel_, CodeMenuPanel}, false);
    codeModePanel->show();
    levelNameText->text = codeTextSolved->text = name;
    return true;
}

void levelCreator::onCodeEntered(codeLvlUIObject& row) {
    plusObject->show();
    const std::string levelCode = trim(row.codeInput->text());
    if (levelCode.empty()) return dropIfLeftEmpty(row);
    // A code that cannot be read stays in its field to be mended.
    if (!parseCode(levelCode)) return;
    row.setCode(levelCode);
    SaveCodes();
    row.nameInput->focus();
}

void levelCreator::dropIfLeftEmpty(codeLvlUIObject& row) {
    const auto inRow = [](const InputField& field) { return field.isFocused() || field.isPressed(); };
    const bool stillInRow = inRow(*row.codeInput) || inRow(*row.nameInput);
    if (!stillInRow && row.codeInput->text().empty() && row.nameInput->text().empty()) row.object()->destroy();
}

void levelCreator::onNameEntered(codeLvlUIObject& row) {
    // A name given before the code waits in its row for the code.
    if (!row.hasCode()) return dropIfLeftEmpty(row);
    SaveCodes();
    // A press on the way to deleting the row ends the naming too, and must not lead into its play.
    const bool deleting = row.deleteButton->isHovered() || deleteMessagePanel->isActive();
    if (!std::exchange(row.placed, true) && !deleting) playLevel(&row);
}

bool levelCreator::playCreativeLevelFromCode() {
    currentUIObject = nullptr;
    currentLevel = static_cast<int>(levelCodes.size());
    if (!playLevelWithCode(trim(inputField->text()), {})) return false;
    Movement2::instance->coinTransform->hide();
    return true;
}

bool levelCreator::nextLevel() {
    if (playLevels(currentLevel + 1)) return true;
    backToLevelCodeMenu();
    return false;
}

void levelCreator::validateLevel() {
    if (!currentUIObject) return;
    currentUIObject->markSolved();
    SaveCodes();
}

void levelCreator::backToLevelCodeMenu() {
    mode2Level->putLevelInPlace();
    setAllActive({mode2, realLevel, codeModePanel}, false);
    CodeMenuPanel->show();

    GameModeChanger& modes = *GameModeChanger::instance;
    if (!modes.halloween) modes.activateHalloween(false);
    modes.activateChristmas(false);
}

void levelCreator::enableAutoPlay(int change) {
    autoPlay = turnSwitch("autoPlay", -1, change) == 1;
    autoPlayCheckmark->setOnSilently(autoPlay);
    autoPlayText->text = autoPlay ? "Auto play: On" : "Auto play: Off";
}

} // namespace pinvale
