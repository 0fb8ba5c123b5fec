/*
 * Turns the clicks of the curator's menu and panels into requests about the level on screen. Most
 * tools take that level at the click; the two panels that publish copies take it when they open
 * and keep it in `currentCollectionLevel` until a publish button is pressed. Number fields are
 * parsed together before a request is built, so a bad entry sends nothing. Outcomes come back
 * through callbacks, which show a message and, for moderation, close the pop-up.
 */
#include "userlevels/CuratorTools.h"

#include "backend/BackEndManager.h"
#include "backend/UGCManager.h"
#include "backend/loginManager.h"
#include "competitions/PickedLevels.h"
#include "levelcode/levelCreator.h"
#include "platform/core/Dates.h"
#include "platform/core/Numbers.h"
#include "platform/services/OnlineService.h"
#include "platform/storage/Preferences.h"
#include "shell/ClickBinding.h"
#include "shell/Messages.h"
#include "userlevels/SwipePageCollections.h"
#include "userlevels/searchManager.h"
#include "userlevels/swipePageLogic.h"

namespace pinvale {

using BackEnd::BackEndManager;
using BackEnd::UGCManager;
using online::ModerationStatus;

namespace {

// Pairs the status that is sent with the message shown once it has been accepted.
struct Verdict {
    ModerationStatus status;
    const char* confirmation;
};

/// In the order of the moderation pop-up's entries.
constexpr std::array verdicts{
    Verdict{ModerationStatus::Approved, "Level approved"},
    Verdict{ModerationStatus::Awaiting, "Level awaiting moderation"},
    Verdict{ModerationStatus::Rejected, "Level rejected"},
};

/// Null while the screen shows no level.
std::shared_ptr<BackEnd::UGCLevel> levelInView() {
    const SwipePage& collection = *SwipePageCollections::Instance;
    // The collection pages and the feed each have a current level of their own, so the screen in
    // use decides which one is meant.
    const auto level = collection.onSwipePage ? collection.currentLevel() : swipePageLogic::instance->currentLevel();
    // A placeholder page has a level object too. Turning it into null here lets the callers make
    // do with one test.
    return isPlaceholder(*level) ? nullptr : level;
}

/// The numbers in the fields; if one holds none, nothing, and the curator is told.
std::optional<std::vector<double>> readNumbers(const Refs<InputField>& fields) {
    std::vector<double> numbers;
    // The first bad field ends the reading, so callers get one number per field, in the order
    // given, or nothing at all. Their fixed indexes into the result rely on this.
    for (const Ref<InputField>& field : fields) {
        const auto number = parseDouble(field->text());
        if (!number) {
            messages::error("Couldn't parse level index");
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    return numbers;
}

// The returned callback keeps the pointer and not the text, so `text` must outlive the request.
// String literals do.
UGCManager::OnItem confirmWith(const char* text) {
    return [text](const online::Item&) { messages::success(text); };
}

void showRefusal(const online::Error& error) {
    messages::error(error.message);
}

} // namespace

bool CuratorTools::isCurator() {
    // Any value other than "1" counts as not being a curator.
    return BackEnd::loginManager::instance->userProfileData.value(online::curatorKey) == "1";
}

void CuratorTools::onStart() {
    addClick(*levelOfTheDayButton1, [this] { setLevelOfTheDay(); });
    addClick(*addPrizeButton, [this] { OpenAddPrizePanel(); });
    addClick(*openAddToCollectionButton, [this] { OpenAddToCollectionPanel(); });
    addClick(*openCreateCollectionPanelBtn, [this] { openPublishCollectionPanel(); });
    addClick(*addCurrentLevelToSpeedrunBtn, [this] { addCurrentLevelToSpeedrun(); });
    addClick(*setThumbnailButton, [this] { setSpeedrunThumbnail(); });
    addClick(*setDateButton, [this] { setDate(); });
    addClick(*rejectButton1, [this] { rejectCurrentLevel(); });

    addClick(*levelModerationSetButton, [this] { setModerationStatus(); });
    addClick(*closelevelModerationPopupButton, [this] { levelModerationPopUp->hide(); });
    addClick(*addToCollectionButton, [this] { publishCollectionLevel(); });
    addClick(*addToChallangeButton, [this] { publishChallangeLevel(); });
    addClick(*closeAddToCollectionPanelBtn, [this] { CloseAddToCollectionPanel(); });
    addClick(*publishPrizeLevelButton, [this] { PublishPrizeLevel(); });
    addClick(*closePrizePanelButton, [this] { addPrizePanel->hide(); });
    addClick(*publishCollectionButton, [this] { publishCollection(); });
    addClick(*closeCreateCollectionPanelBtn, [this] { closePublishCollectionPanel(); });
    // The search field is read at the click, not when the button is wired.
    addClick(*getCodeButton, [this] { getCodeFromID(searchManager::instance->searchInput->text()); });
}

void CuratorTools::onFrame() {
    const bool curator = isCurator();
    // Set anew on each frame, so the controls follow a change of the profile data without being
    // told of it.
    for (const Ref<Object>& control : controls) control->setActive(curator);
}

// Moderation

void CuratorTools::openModerationPopUp(const std::string& itemID) {
    // The id is kept because the request is sent later, from the set button. Entry 0 is approval,
    // so that is what goes out if the curator changes nothing.
    levelModerationID = itemID;
    levelModerationDropdown->setValue(0);
    levelModerationReasonInput->setText("");
    levelModerationPopUp->show();
}

void CuratorTools::setModerationStatus() {
    // The entry's position is the index into `verdicts`: 2 gives Rejected. `at` throws for a
    // position outside 0 to 2, so a new dropdown entry needs a new row there.
    const Verdict verdict = verdicts.at(levelModerationDropdown->value());
    // The pop-up is closed on success only. After a refusal it stays open with the typed reason,
    // ready for another try. The verdict is copied, as the local one is gone when a later answer
    // arrives.
    const auto onSetModerationStatus = [this, verdict] {
        levelModerationPopUp->hide();
        messages::success(verdict.confirmation);
    };
    BackEndManager::instance->SetItemModerationState(
        levelModerationID, verdict.status, levelModerationReasonInput->text(), onSetModerationStatus, showRefusal);
}

void CuratorTools::rejectCurrentLevel() {
    // Rejects without a reason and without the pop-up, unlike `setModerationStatus`.
    if (const auto level = levelInView()) RejectUGCItem(level->itemID);
}

void CuratorTools::RejectUGCItem(const std::string& itemId) {
    onlineService().rejectLevel(
        itemId, [] { messages::success("level rejected!"); }, [](const online::Error&) { messages::error("failed"); });
}

// Copies of a level

void CuratorTools::setLevelOfTheDay() {
    if (const auto level = levelInView()) {
        UGCManager::Instance->CreateDraftLevelOfTheDay(*level, confirmWith("level of the day set!"), showRefusal);
    }
}

void CuratorTools::OpenAddToCollectionPanel() {
    // The level is fixed here, so paging on while the panel is open does not change what gets
    // published. Without a level the panel stays inactive, which keeps its publish buttons from
    // running on null.
    currentCollectionLevel = levelInView();
    newCodeInputField->setText("");
    addToCollectionPanel->setActive(currentCollectionLevel != nullptr);
}

std::string CuratorTools::sourceID() const {
    // A level of a collection is a copy itself, and names the level that it was made from.
    const BackEnd::UGCLevel& level = *currentCollectionLevel;
    // In a collection the id comes from `levelObjects`, so that a copy of a copy still names the
    // first level. In a feed the level is the source itself.
    return SwipePageCollections::Instance->onSwipePage ? level.displayProperty.levelObjects : level.itemID;
}

void CuratorTools::publishCollectionLevel() {
    // The order of the fields fixes the indexes below: 0 and 1 are the level indexes, 2 the
    // collection index and 3 the prize.
    const auto numbers =
        readNumbers({levelIndexInputField, levelIndexInputField2, collectionIndexInputField, prizeInputField});
    if (!numbers) return;
    UGCManager::Instance->CreateDraftCollectionLevel(*currentCollectionLevel, confirmWith("added!"), showRefusal,
                                                     numbers->at(0), numbers->at(1), numbers->at(2), sourceID(),
                                                     numbers->at(3), newCodeInputField->text());
}

void CuratorTools::publishChallangeLevel() {
    // Just two of the panel's fields are read, so the second level index and the collection index
    // may be blank here.
    const auto numbers = readNumbers({levelIndexInputField, prizeInputField});
    if (!numbers) return;
    UGCManager::Instance->PublishChallangeLevel(*currentCollectionLevel, confirmWith("added!"), showRefusal,
                                                numbers->at(0), sourceID(), numbers->at(1), newCodeInputField->text());
}

void CuratorTools::OpenAddPrizePanel() {
    // Shares `currentCollectionLevel` with the panel for collections, so the panel opened last
    // decides the level for both.
    currentCollectionLevel = levelInView();
    prizeNewCodeInputField->setText("");
    addPrizePanel->setActive(currentCollectionLevel != nullptr);
}

void CuratorTools::PublishPrizeLevel() {
    const auto numbers = readNumbers({prizeLevelInputField});
    if (!numbers) return;
    // The entry is parsed as a double like the others, and made an int for this request.
    UGCManager::Instance->CreateLevelWithPrize(currentCollectionLevel, truncateToInt(numbers->front()),
                                               prizeNewCodeInputField->text(), confirmWith("added!"), showRefusal);
}

// New collections

void CuratorTools::publishCollection() {
    // Needs no level in view: the new collection is described by its title and by the three
    // numbers alone.
    const auto numbers = readNumbers({startLevelIndexInputField, endLevelIndexInputField, CollectionIndexInputField});
    if (!numbers) return;
    UGCManager::Instance->CreateCollection(true, confirmWith("created!"), showRefusal,
                                           collectionTitleInputField->text(), levelCreator::version, numbers->at(0),
                                           numbers->at(1), numbers->at(2));
}

// Speedrun picks

void CuratorTools::addCurrentLevelToSpeedrun() {
    // The pick is recorded from the item that comes back, with that item's own code and id, not
    // those of the level in view. An item that cannot be read as a level adds nothing.
    const auto OnGetSpeedrunLevel = [](const online::Item& item) {
        if (const auto copy = BackEnd::UGCLevel::fromItem(item)) {
            PickedLevels::instance->addSpeedrunLevel(copy->code, copy->displayProperty.creatorDisplayName,
                                                     copy->itemID);
        }
    };
    if (const auto level = levelInView()) UGCManager::Instance->GetSpeedrunLevel(level, OnGetSpeedrunLevel);
}

void CuratorTools::setSpeedrunThumbnail() {
    // The thumbnail is held as a level code, not as an image.
    if (const auto level = levelInView()) PickedLevels::instance->speedrunThumbnail = level->code;
}

// Looking around

void CuratorTools::getCodeFromID(const std::string& itemID) {
    BackEndManager::instance->GetItem(
        itemID, [](const online::Item& item) { setClipboardText(online::neutralText(item.description)); }, {});
}

void CuratorTools::setDate() {
    // A level without a creation date leaves the stored date as it was.
    if (const auto level = levelInView(); level && level->creationDate) {
        // `markSeenInOldestFeed` keeps its bound under the same key and in the same form, so both
        // places must change together.
        prefs().setText("lastDate", formatDate(*level->creationDate, DateForm::Iso));
    }
}

} // namespace pinvale
