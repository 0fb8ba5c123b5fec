/*
 * Fills a card with a collection's name and progress, and opens the collection's level pages from
 * it. A collection has to be set before the levels are opened, as that path dereferences it.
 * Levels that are not loaded yet are fetched first, and the pages then open from the fetch's
 * callback.
 */
#include "userlevels/CollectionUI.h"

#include "platform/storage/Preferences.h"
#include "play/Mode2LevelMenager.h"
#include "shell/GameSettings.h"
#include "shell/GameStateManager.h"
#include "userlevels/LevelCollection.h"
#include "userlevels/SwipePageCollections.h"
#include "userlevels/collectionsManager.h"

namespace pinvale {
namespace {

std::string progressKey(const LevelCollection& collection) {
    return collection.name + "progress";
}

} // namespace

void CollectionUI::SetLevelCollection(std::shared_ptr<LevelCollection> collection) {
    levelCollection = std::move(collection);
    nameText->text = levelCollection->name;
    showProgress();
    // The action looks up the card's collection when it runs, so it follows a later change of
    // collection.
    GameSettings::Instance->playAction0 = [this] { openLevelSelectionPanel(); };
}

void CollectionUI::onEnable() {
    if (levelCollection) showProgress();
}

void CollectionUI::showProgress() {
    const int total = levelCollection->levelCount();
    // The larger count wins: with 7 stored and 5 from the manager, the card says 7.
    const int done = std::max(prefs().getInt(progressKey(*levelCollection)),
                              Mode2LevelMenager::GetCollectionProgressLevels(*levelCollection));
    progressText->text = fmt::format("{}/{} completed", done, total);
    progressBar->fillAmount = progressShare(done, total);
}

// The player is in the collections once the card opens them or starts their fetch, whatever the fetch brings.
void CollectionUI::openLevelSelectionPanel() {
    if (!levelCollection->levels.empty()) {
        open(levelCollection, collectionIndex);
        return GameStateManager::Instance->OnCollectionsPlay();
    }

    // Collection and index are copied, since the card may hold another collection by the time the
    // levels arrive.
    const auto onLoaded = [this, collection = levelCollection, index = collectionIndex] {
        const std::string key = progressKey(*collection);
        // A stored count that has reached the end is put one back: with 20 levels, 20 becomes 19.
        // This happens even if the card is no longer live.
        if (prefs().getInt(key) >= collection->levelCount()) prefs().setInt(key, collection->levelCount() - 1);
        if (isLive()) open(collection, index);
    };
    if (collectionsManager::Instance->fetchLevels(levelCollection, onLoaded, collectionsManager::OnFailure::Silent)) {
        GameStateManager::Instance->OnCollectionsPlay();
    }
}

void CollectionUI::open(std::shared_ptr<LevelCollection> collection, int index) {
    SwipePageCollections::Instance->openCollectionLevels(collection, index, false, SwipePageCollections::resume);
}

} // namespace pinvale
