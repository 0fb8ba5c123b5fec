/*
 * Steps through the chain of collections and works out progress and bonuses from the solved
 * records. Two positions are kept: currentCollectionIndex, which the arrow buttons move, and the
 * stored index of the collection on the card. ChangeCollection brings them together when it saves,
 * while setCurrentCollection and NextCollectionPrefs move only the card. Levels may not be fetched
 * yet, so records can also be found by the ids alone.
 */
#include "play/Mode2LevelMenager.h"

#include "backend/SolvedLevelsManager.h"
#include "platform/storage/Preferences.h"
#include "play/Movement2.h"
#include "shell/SoundMaker.h"
#include "userlevels/CollectionUI.h"
#include "userlevels/LevelCollection.h"
#include "userlevels/SwipePageCollections.h"
#include "userlevels/collectionUIElement.h"
#include "userlevels/levelViewCreator.h"

namespace pinvale {
namespace {

using Record = std::shared_ptr<BackEnd::SolvedFileData>;

constexpr const char* currentCollectionKey = "currentCollection";

/// The share of the levels' coins that is paid once more for completing their collection.
constexpr float bonusShare = 0.5f;

Record recordOf(const std::string& itemID) {
    return BackEnd::SolvedLevelsManager::instance->GetSFD(itemID);
}

/// Until its levels are fetched, a collection knows them only by their ids.
Record recordOf(const LevelCollection& collection, int level) {
    // `level` must be below levelCount(); nothing here checks it.
    return recordOf(collection.levels.empty() ? collection.levelIds[level]
                                              : collection.levels[level]->displayProperty.levelObjects);
}

/// 0 for a level that is not solved.
int coinsCollected(const LevelCollection& collection, int level) {
    const Record found = recordOf(collection, level);
    if (!found || found->collected <= 0) return 0;
    // The manager's record decides whether the level counts, but a fetched level's own record, if
    // it has one, gives the amount.
    const Record own = collection.levels.empty() ? nullptr : collection.levels[level]->sfd;
    return (own ? own : found)->collected;
}

} // namespace

void Mode2LevelMenager::startCollections() {
    for (const auto& collection : levelCollections) {
        for (const auto& level : collection->levels) level->unlocked = false;
    }
    for (const auto& [button, dir] : {std::pair(prevCollectionButton, -1), std::pair(nextCollectionButton, 1)}) {
        // The lambda keeps its own copy of dir, because the list of pairs is gone by the time of a
        // click.
        button->onClick.add([this, dir = dir] {
            ChangeCollection(dir, true);
            SoundMaker::instance->playClickSound();
        });
    }
    if (levelCollections.empty()) return;

    collectionUI->SetLevelCollection(levelCollections.front());
    setCurrentCollection();
    // Sets the buttons for the first collection, in case the stored index is beyond the chain and
    // the next call does nothing. Saving here would overwrite that index with 0 before it is read.
    ChangeCollection(0, false);
    // The current index is still 0, so the stored index serves as the offset: 2 leads to
    // collection 2.
    ChangeCollection(prefs().getInt(currentCollectionKey), true);
}

void Mode2LevelMenager::OpenCollections() {
    MovScript->disableLevelCreator();
    levelViewCreator::instance->OpenCollectionView();
}

void Mode2LevelMenager::setCurrentCollection() {
    // With every collection complete, the card and the stored index stay as they are.
    if (const auto index = firstIncompleteCollection()) showOnCard(*index);
}

void Mode2LevelMenager::ChangeCollection(int dir, bool save) {
    const int target = currentCollectionIndex + dir;
    if (!collectionAt(target)) return;

    // Set before the buttons, since GetNextCollection counts from it.
    currentCollectionIndex = target;
    prevCollectionButton->setActive(target > 0);
    nextCollectionButton->setActive(GetNextCollection() != nullptr);
    if (save) showOnCard(target);
}

void Mode2LevelMenager::NextCollectionPrefs() {
    // A card that already shows another collection is left alone.
    if (GetNextCollection() && prefs().getInt(currentCollectionKey) == currentCollectionIndex) {
        showOnCard(currentCollectionIndex + 1);
    }
}

// The index must lie within the chain; callers check it first.
void Mode2LevelMenager::showOnCard(int index) {
    prefs().setInt(currentCollectionKey, index);
    collectionUI->SetLevelCollection(levelCollections[index]);
    collectionUI->collectionIndex = index;
}

std::shared_ptr<LevelCollection> Mode2LevelMenager::collectionAt(int index) const {
    return index >= 0 && index < std::ssize(levelCollections) ? levelCollections[index] : nullptr;
}

std::shared_ptr<LevelCollection> Mode2LevelMenager::GetCurrentCollection() const {
    const auto opener = collectionUIElement::currentCollectionUIElement;
    // A collection opened on its own takes precedence over the chain and need not be part of it.
    if (SwipePageCollections::Instance->onlyCollection && opener) return opener->collection;
    return collectionAt(currentCollectionIndex);
}

std::shared_ptr<LevelCollection> Mode2LevelMenager::GetNextCollection() const {
    return collectionAt(currentCollectionIndex + 1);
}

std::optional<int> Mode2LevelMenager::firstIncompleteCollection() const {
    for (int index = 0; const auto collection = collectionAt(index); ++index) {
        // Either a completion record or a solved last level makes a collection complete.
        if (!recordOf(collection->completionRecordID()) && !isCollectionSolved(*collection)) return index;
    }
    return std::nullopt;
}

int Mode2LevelMenager::GetCurrentCollectionIndex() const {
    return firstIncompleteCollection().value_or(0);
}

int Mode2LevelMenager::GetCollectionFirstLevelIndex(int index) const {
    int levels = 0;
    // Stops at the end of the chain, so an index beyond it gives the total. With 10, 20 and 15
    // levels, index 2 gives 30.
    for (int before = 0; before < index && collectionAt(before); ++before) levels += collectionAt(before)->levelCount();
    return levels;
}

int Mode2LevelMenager::GetTotalLevelsCount() const {
    return GetCollectionFirstLevelIndex(std::ssize(levelCollections));
}

bool Mode2LevelMenager::isCollectionSolved(const LevelCollection& collection) {
    // Only the last level's record is checked. The count test keeps an empty collection unsolved
    // and the level number from becoming -1.
    return collection.levelCount() > 0 && recordOf(collection, collection.levelCount() - 1);
}

int Mode2LevelMenager::GetCurrentLevelIndex(const LevelCollection& levelCollection) {
    // Goes by the fetched levels, so a collection known only by ids gives 0.
    for (int level = 0; level < std::ssize(levelCollection.levels); ++level) {
        if (!recordOf(levelCollection, level)) return level;
    }
    return 0;
}

int Mode2LevelMenager::GetCollectionProgressLevels(const LevelCollection& levelCollection) {
    int paidLevels = 0;
    for (int level = 0; level < levelCollection.levelCount(); ++level) {
        const Record record = recordOf(levelCollection, level);
        // A record without coins does not count here, though GetCurrentLevelIndex passes over its
        // level as solved.
        paidLevels += record && record->collected > 0;
    }
    return paidLevels;
}

int Mode2LevelMenager::GetCollectionProgressCoins(const LevelCollection& levelCollection) {
    int coins = 0;
    for (int level = 0; level < levelCollection.levelCount(); ++level) coins += coinsCollected(levelCollection, level);
    return coins;
}

float Mode2LevelMenager::GetCurrentBonus() const {
    const auto collection = GetCurrentCollection();
    // Stays 0 until the levels are fetched, even if their ids already have coins on record.
    if (!collection || collection->levels.empty()) return 0;
    return bonusShare * static_cast<float>(GetCollectionProgressCoins(*collection));
}

float Mode2LevelMenager::GetMaxBonus() const {
    double prizes = 0;
    if (const auto collection = GetCurrentCollection()) {
        // Counts the prizes of all levels, solved or not: 10, 20 and 30 give a bonus of 30.
        for (const auto& level : collection->levels) prizes += level->displayProperty.prize;
    }
    return bonusShare * static_cast<float>(prizes);
}

} // namespace pinvale
