/*
 * Runs the collection screen on top of the base page's swipe and slide. Opening a collection
 * copies its levels into a fresh list behind a placeholder, and the lay-out or a finished slide
 * then calls back here to greet the level, unlock what is due and set the buttons. In chained play
 * the list grows at its end. `collectionStarts` records where each appended collection begins, and
 * the positions within the chain are worked out from it and `startCollectionIndex`. The chain's
 * own current collection has to be moved along before anything asks for the last level of a
 * collection.
 */
#include "userlevels/SwipePageCollections.h"

#include "backend/UGCManager.h"
#include "levelcode/levelCreator.h"
#include "play/Mode2LevelMenager.h"
#include "play/Movement2.h"
#include "shell/GameSettings.h"
#include "userlevels/CollectionProgress.h"
#include "userlevels/CollectionUI.h"
#include "userlevels/collectionsManager.h"
#include "userlevels/levelViewCreator.h"
#include "userlevels/levelViewCreator2.h"

namespace pinvale {
namespace {

/// Entry 0 of the list is a placeholder.
constexpr int firstEntry = 1;

Mode2LevelMenager& chain() {
    return *Mode2LevelMenager::instance;
}

} // namespace

// Opening and closing

void SwipePageCollections::openCollectionLevels(std::shared_ptr<LevelCollection> levelCollection, int index,
                                                bool isolated, int levelIndex) {
    // An isolated opening leaves the chain's current index where it was. The starts of an earlier
    // run are dropped because they index the list that is replaced below.
    onlyCollection = isolated;
    if (!isolated) chain().currentCollectionIndex = index;
    startCollectionIndex = index;
    startLevelIndex = chain().GetCollectionFirstLevelIndex(index);
    collectionStarts.clear();

    const auto& levels = levelCollection->levels;
    // The first level has no predecessor to open it, so it is unlocked here; the collection must
    // therefore not be empty.
    levels.front()->unlocked = true;
    const int reached = unlockReachedLevels(*levelCollection, Counting::CollectionPlay);
    // A finished collection whose bonus was never settled, as when the game closed at its panel, offers it again
    // from its last level.
    const bool bonusDue = reached == std::ssize(levels) && !isBonusSettled(*levelCollection);
    // With ten levels, four reached resumes at index 4, the fifth level. All ten reached gives
    // index 9 while the bonus is due and 0 once it is settled.
    if (levelIndex == resume) levelIndex = bonusDue ? reached - 1 : reached < std::ssize(levels) ? reached : 0;

    list = std::make_shared<SwipeList>();
    list->codes.insert(list->codes.end(), levels.begin(), levels.end());
    list->currentCode = firstEntry + levelIndex;

    collectionsManager::Instance->collectionsPanel->hide();
    activateSwipePageUI();
    positionSwipeContent();
    CheckForNextCollection();
    // The panel takes its name and bonus from the chain's current collection, so it opens only
    // when that is the collection on screen.
    if (bonusDue && chain().GetCurrentCollection() == levelCollection) OpenCollectionCompletePanel();
}

void SwipePageCollections::activateSwipePageUI() {
    openSwipePage();
    collectionPanel->show();
}

// Shared by the way home and the way to the classic mode. It keeps the list, the chain position
// and `onlyCollection`, which `GoBackFromClassic` needs.
void SwipePageCollections::closeUserLevelsPage() {
    Movement2::instance->Restart();
    closeSwipePage();
    collectionPanel->hide();
    updatePopup->hide();
}

void SwipePageCollections::goHome() {
    Movement2::instance->TryConsumeLives();
    closeUserLevelsPage();

    // Both are read before `ChangeCollection` moves the chain, since the level grid is to open on
    // the collection just played.
    const auto played = chain().GetCurrentCollection();
    const int playedIndex = chain().currentCollectionIndex;
    const bool isolated = std::exchange(onlyCollection, false);
    // The card's arrows step from the collection on the card, wherever play has led.
    chain().ChangeCollection(chain().collectionUI->collectionIndex - playedIndex, true);

    switch (GameSettings::Instance->selectionStyle) {
    case GameSettings::CurrentCollection:
        if (isolated) collectionsManager::Instance->OpenCollectionsPanel();
        break;
    case GameSettings::CollectionGrid:
        levelViewCreator::instance->OpenCollectionView();
        break;
    case GameSettings::LevelGrid:
        levelViewCreator2::instance->OpenLevelView(played, playedIndex);
        break;
    }
}

// The slots are not laid out again: the level that was left is started anew, and chained play then
// moves on from it.
void SwipePageCollections::GoBackFromClassic() {
    activateSwipePageUI();
    slots().playCurrent();
    if (!onlyCollection) startSwipeTransition();
}

// The level in view

bool SwipePageCollections::OnLockedLevel() const {
    return onSwipePage && !currentLevel()->unlocked;
}

// All three slots are new after a lay-out, so each needs its hint lines; after a slide only the
// one on the far side does. Catching up here is limited to a level whose prize is already
// collected.
void SwipePageCollections::onLaidOut() {
    showHintLines(LevelSlots::Previous);
    showHintLines(LevelSlots::Current);
    showHintLines(LevelSlots::Next);
    greetLevel();
    if (isCollected(*currentLevel())) catchUp();
    showLevelButtons();
}

void SwipePageCollections::onSlid(int direction) {
    showHintLines(LevelSlots::Current + direction);
    skipPopUp->hide();
    chain().hintCount = 0;

    // Opened at collection 2 and now in the first appended one, this is 2 + 1 - 2 = 1; swiping
    // back over the border gives -1. The chain must move before `greetLevel` and
    // `showLevelButtons`, which compare against its current collection.
    const int collectionsMoved = startCollectionIndex + GetCurrCollectionIndex() - chain().currentCollectionIndex;
    if (!onlyCollection && collectionsMoved != 0) {
        chain().ChangeCollection(collectionsMoved, false);
        CheckForNextCollection();
    }
    greetLevel();
    if (direction > 0) catchUp();
    showLevelButtons();
}

void SwipePageCollections::onMoveEnded() {
    Movement2& play = *Movement2::instance;
    if (play.startCamSize > 0) play.returnCam = true;
}

// The chain is extended first, so that a neighbour appended at the list's end is there before the
// buttons are set.
void SwipePageCollections::greetLevel() {
    extendChain();
    const auto& properties = currentLevel()->displayProperty;
    collectionText->text = formatShortest(properties.category);
    updatePopup->setActive(properties.version > levelCreator::version);
}

void SwipePageCollections::showHintLines(int place) {
    const userLevel& slot = LevelSlots::at(place);
    if (!isPlaceholder(*slot.level)) chain().ActivateHintLines(*slot.levelsSetting, slot.indexInList + startLevelIndex);
}

void SwipePageCollections::showLevelButtons() {
    const auto level = currentLevel();
    // The last level of a collection counts as barring the way even if the next one is open,
    // because skipping it can still complete the collection.
    const bool barsTheWay = !list->at(list->currentCode + 1)->unlocked || onLastOfCollection();
    skipButton->setActive(list->hasNext() && level->unlocked && barsTheWay && !solvedRecordOf(*level));
    hintButton->setActive(list->hasNext() && !level->hintCode.empty());
}

/// A level that was solved in a feed counts here too once the player reaches it.
void SwipePageCollections::catchUp() {
    const auto level = currentLevel();
    const auto record = solvedRecordOf(*level);
    // A record made in collection play has already had its effect, and a locked level must be
    // reached in order first.
    if (!level->unlocked || !record || record->fromCollection || !list->hasNext()) return;
    adoptSolvedRecord(*level);
    unlockNext();
}

// Redrawing the next card takes its lock away at once, as that slot is already filled.
void SwipePageCollections::unlockNext() {
    if (!list->hasNext()) return;
    list->at(list->currentCode + 1)->unlocked = true;
    refreshCard(LevelSlots::Next);
}

void SwipePageCollections::setLevelUI(std::shared_ptr<BackEnd::UGCLevel> level, userLevel& slot) {
    const auto& properties = level->displayProperty;
    // The hint code is copied to the level as well as the slot, since `showLevelButtons` looks for
    // it on the level. An empty property leaves the level's own code in place.
    if (!properties.hintCode.empty()) level->hintCode = properties.hintCode;
    slot.levelsSetting->hintCode = level->hintCode;

    slot.clearCard();
    // Entries count from 1, so with 12 levels before the opened collection its first card reads
    // "Level 13".
    slot.levelNameText->text = fmt::format("Level {}", slot.indexInList + startLevelIndex);
    slot.levelCreditsText->text = properties.creatorDisplayName;
    for (const auto& text : {slot.levelNameText, slot.levelCreditsText, slot.prizeTitleText}) text->setActive(true);
    slot.lockObject->setActive(!level->unlocked);
    if (isCollected(*level)) {
        slot.solvedBadgeCollections->show();
    } else if (properties.prize != 0) {
        slot.showPrize(properties.prize);
    }
}

void SwipePageCollections::lockUnlock(bool withSound, bool manual) {
    if (GameSettings::Instance->scrollEnabled) SwipePage::lockUnlock(withSound, manual);
}

// The chain

int SwipePageCollections::GetCurrCollectionIndex() const {
    return static_cast<int>(std::ranges::upper_bound(collectionStarts, list->currentCode) - collectionStarts.begin());
}

// With the first start at 11, entry 10 is index 9 of the opened collection and entry 11 is index 0
// of the next.
int SwipePageCollections::GetIndexInCollection() const {
    const int entered = GetCurrCollectionIndex();
    return list->currentCode - (entered > 0 ? collectionStarts[entered - 1] : firstEntry);
}

bool SwipePageCollections::onLastOfCollection() const {
    return GetIndexInCollection() + 1 == chain().GetCurrentCollection()->levelCount();
}

/// Near the list's end, appends the collection after the last one in it, if its levels are loaded.
void SwipePageCollections::extendChain() {
    const auto& collections = chain().levelCollections;
    // Opened at 2 with one collection appended, the next to append is 2 + 1 + 1 = 4.
    const std::size_t next = startCollectionIndex + collectionStarts.size() + 1;
    // A list of 11 is extended from entry 9 on, so the neighbour exists before the player gets to
    // the last entry.
    if (onlyCollection || list->currentCode < list->size() - 2) return;
    if (next >= collections.size() || collections[next]->levels.empty()) return;

    const auto& levels = collections[next]->levels;
    unlockReachedLevels(*collections[next], Counting::AnyRecord);
    // The unlock that solving the last level would have given is made up for here, as there was no
    // next entry at the time.
    if (solvedRecordOf(*list->codes.back())) levels.front()->unlocked = true;
    // The size before the insertion is the index of the first new entry, so this has to come
    // before it.
    collectionStarts.push_back(list->size());
    list->codes.insert(list->codes.end(), levels.begin(), levels.end());

    syncSlots();
    showHintLines(LevelSlots::Next);
    showLevelButtons();
}

void SwipePageCollections::CheckForNextCollection() {
    const auto next = chain().GetNextCollection();
    // One request runs at a time, and a collection that already has its levels is not fetched
    // again.
    if (onlyCollection || checkingNext || !next || !next->levels.empty()) return;

    const auto setChecking = [this](bool checking) {
        checkingNext = collectionsManager::Instance->loadingLevels = checking;
    };
    setChecking(true);
    BackEnd::UGCManager::Instance->SearchCollectionLevels(
        next->startIndex, next->endIndex,
        [=, this](const BackEnd::UGCLevels& levels) {
            // The flag is cleared on success and on failure alike, or no later call could fetch.
            // Levels that arrived by another way meanwhile are kept, and the list is touched only
            // while the screen is open.
            setChecking(false);
            if (next->levels.empty()) next->levels = levels;
            if (onSwipePage) extendChain();
        },
        [=](const online::Error&) { setChecking(false); });
}

// For curators

void SwipePageCollections::DeleteLevel() {
    collectionsManager::deleteItem(currentLevel()->itemID);
}

void SwipePageCollections::updateCollection() {
    BackEnd::UGCManager::Instance->UpdateCollection(chain().GetCurrentCollection(), levelCreator::version);
}

} // namespace pinvale
