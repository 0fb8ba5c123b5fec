/*
 * Keeps a curator's list of levels, shows it as editable rows, and plays or publishes it as a
 * speedrun. picks_ holds the list and the rows only mirror it: row i shows pick i, so both must
 * change together. Each edit is saved at once, to three parallel files that are joined again by
 * index on loading. The list is loaded on first use, by adding a level or opening the panel.
 */
#include "competitions/PickedLevels.h"

#include "backend/BackEndManager.h"
#include "backend/UGCManager.h"
#include "competitions/dailySpeedrunManager.h"
#include "competitions/speedrunManager.h"
#include "platform/core/Numbers.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/ListFile.h"
#include "play/Mode2LevelMenager.h"
#include "play/Movement2.h"
#include "shell/ClickBinding.h"
#include "shell/Messages.h"
#include "userlevels/speedrunViewCreator.h"

namespace pinvale {
namespace {

constexpr const char* idsFile = "/pickedLevelsIDs.fun";
constexpr const char* codesFile = "/pickedLevelsCodes.fun";
constexpr const char* creditsFile = "/pickedLevelsCredits.fun";

void onSpeedrunPublished(const online::Item&) {
    messages::success("Speedrun successfully published!");
}

void onSpeedrunPublishedFailure(const online::Error& error) {
    messages::error(error.message);
}

} // namespace

void selectedLevelUI::setScoreField(int levelNumber, const std::string& id, const std::string& username,
                                    bool selected) {
    // Positions count from 0 inside and from 1 on the screen, so level 0 is shown as "1".
    positionText->text = std::to_string(levelNumber + 1);
    codeText->text = id;
    usernameText->text = username;
    backImage->color = selected ? selectedColor : normalColor;
}

void PickedLevels::LoadPickedLevels() {
    // Loading appends to picks_, so a second pass would double the list; the exchange sets the
    // flag and returns its former value in one step.
    if (std::exchange(pickedLoaded, true)) return;
    const auto ids = loadList<std::string>(dataFolder().shared(), idsFile);
    const auto codes = loadList<std::string>(dataFolder().shared(), codesFile);
    const auto credits = loadList<std::string>(dataFolder().shared(), creditsFile);
    // A pick needs all three parts, so the shortest file sets the count: with 3 ids, 3 codes and 2
    // credits, two picks are loaded.
    const std::size_t count = std::min({ids.size(), codes.size(), credits.size()});
    for (std::size_t i = 0; i < count; ++i) picks_.push_back({ids[i], codes[i], credits[i]});
}

void PickedLevels::SavePickedLevels() const {
    saveList(dataFolder().shared(), idsFile, column(&Pick::id));
    saveList(dataFolder().shared(), codesFile, column(&Pick::code));
    saveList(dataFolder().shared(), creditsFile, column(&Pick::credit));
}

// Copies one field of each pick in play order; the member pointer serves as the projection, so
// column(&Pick::id) gives the ids. Columns taken from the same picks_ match index by index.
std::vector<std::string> PickedLevels::column(std::string Pick::*field) const {
    std::vector<std::string> texts;
    std::ranges::transform(picks_, std::back_inserter(texts), field);
    return texts;
}

void PickedLevels::onStart() {
    speedrunViewCreator::addGridTap(*openPickedLevelsPanelBtn, [this] { showPickedLevels(); });
    addClick(*closePickedLevelsPanelBtn, [this] { pickedLevelsPanel->hide(); });
    addClick(*moveLevelUpBtn, [this] { MoveSelectedElementUp(); });
    addClick(*moveLevelDownBtn, [this] { MoveSelectedElementDown(); });
    addClick(*startPickedSpeedrunBtn, [this] { startPickedSpeedrun(); });
    addClick(*publishDailySpeedrunButton, [this] { publishPickedDailySpeedrun(); });
    addClick(*publishNormalSpeedrunButton, [this] { publishPickedNormalSpeedrun(); });
}

void PickedLevels::addSpeedrunLevel(const std::string& code, const std::string& displayName, const std::string& id) {
    // The stored picks must be in memory first, or the save below would replace them with the new
    // one alone. Duplicates are kept.
    LoadPickedLevels();
    picks_.push_back({id, code, displayName});
    SavePickedLevels();
}

void PickedLevels::showPickedLevels() {
    LoadPickedLevels();
    selectedUIIndex = none;
    pickedLevelsPanel->show();
    pickedLevelsHolder->destroyChildren();
    while (pickedLevelsHolder->childCount() < std::ssize(picks_)) {
        const auto row = instantiate(pickedLevelUIPrefab, pickedLevelsHolder);
        const selectedLevelUI& controls = *row->get<selectedLevelUI>();
        // The row's index is asked for at the click and not captured, because a removal shifts the
        // rows after it: once row 1 is gone, the former row 2 answers 1.
        bindClick(*controls.selectButton, [this, row] { selectLevelUI(row->siblingIndex()); });
        bindClick(*controls.removeButton, [this, row] { removeSpeedrunLevelAt(row->siblingIndex()); });
    }
    fillRows();
}

// Redraws the rows in place. It takes a pick for each child, and at() throws if there are more
// rows than picks.
void PickedLevels::fillRows() const {
    for (int i = 0; i < pickedLevelsHolder->childCount(); ++i) {
        const Pick& pick = picks_.at(i);
        pickedLevelsHolder->child(i)->get<selectedLevelUI>()->setScoreField(i, pick.id, pick.credit,
                                                                            i == selectedUIIndex);
    }
}

void PickedLevels::selectLevelUI(int index) {
    selectedUIIndex = index;
    fillRows();
}

void PickedLevels::removeSpeedrunLevelAt(int index) {
    picks_.erase(picks_.begin() + index);
    pickedLevelsHolder->child(index)->destroy();
    SavePickedLevels();
    // The selection follows its level. With row 3 selected, removing row 1 selects 2, removing row
    // 4 leaves 3, and removing row 3 selects none. With none selected, -1 is below each valid
    // index and stays as it is.
    selectLevelUI(index == selectedUIIndex ? none : selectedUIIndex - (index < selectedUIIndex ? 1 : 0));
}

void PickedLevels::moveSelected(int step) {
    const int target = selectedUIIndex + step;
    // The test for none is needed on its own, since -1 with a step of 1 gives 0, a valid target.
    // At row 0 a step of -1 gives -1 and is refused.
    if (selectedUIIndex == none || target < 0 || target >= pickedLevelsHolder->childCount()) return;
    // Only the picks change places; the rows stay and are redrawn, with the selection moved along
    // to the target.
    std::swap(picks_.at(selectedUIIndex), picks_.at(target));
    SavePickedLevels();
    selectLevelUI(target);
}

void PickedLevels::startPickedSpeedrun() {
    if (picks_.empty()) return;
    Mode2LevelMenager& sequence = *Mode2LevelMenager::instance;
    // The old sequence is cleared because the levels are appended one by one. The credits are
    // taken from the same list, so that each stays at its level's index.
    sequence.dailySpeedrunLevels.clear();
    for (const Pick& pick : picks_) sequence.dailySpeedrunLevels.push_back(LevelsSetting::fromCode(pick.code));
    sequence.dailySpeedrunCredits = column(&Pick::credit);
    dailySpeedrunManager::instance->dailySpeedrunID.clear(); // Its levels have just been replaced.

    Movement2::instance->startDailySpeedrun();
    Movement2::instance->myPickDailySpeedrun = true;
    pickedLevelsPanel->hide();
}

// A signed-out player is told to log in, while an empty list is refused without a message.
bool PickedLevels::mayPublish() const {
    const bool signedIn = BackEnd::BackEndManager::instance->logedIn;
    if (!signedIn) messages::error("please login first");
    return signedIn && !picks_.empty();
}

void PickedLevels::publishPickedDailySpeedrun() const {
    if (!mayPublish()) return;
    BackEnd::UGCManager::Instance->CreateDraftDailySpeedrunItem(
        column(&Pick::id), speedrunThumbnail, column(&Pick::credit), true, onSpeedrunPublished,
        onSpeedrunPublishedFailure, "", dailySpeedrunManager::instance->dailySpeedrunVersion);
}

void PickedLevels::publishPickedNormalSpeedrun() const {
    const auto position = parseInt(normalSpeedrunPositionInputField->text());
    const auto leaderboardID = parseInt(normalSpeedrunIDInputField->text());
    // mayPublish is asked first, so the login message appears even when the fields are blank. A
    // position or id that does not parse stops the publishing silently, and both optionals are
    // read only after this test.
    if (!mayPublish() || !position || !leaderboardID) return;
    BackEnd::UGCManager::Instance->CreateDraftNormalSpeedrunItem(
        column(&Pick::id), normalSpeedrunNameInputField->text(), speedrunThumbnail, *position, *leaderboardID,
        column(&Pick::credit), true, onSpeedrunPublished, onSpeedrunPublishedFailure,
        speedrunManager::instance->speedrunVersion);
}

} // namespace pinvale
