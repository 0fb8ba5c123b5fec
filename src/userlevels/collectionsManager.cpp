/*
 * Keeps the list of collections and loads online ones and their levels on demand. The rows come in
 * two batches, the chain's own collections at start and the online ones when their search answers,
 * and rowCount_ numbers them in one sequence. Level fetches go through fetchLevels(), where the
 * loadingLevels flag lets one run at a time. The results are written into the shared
 * LevelCollection objects, so whoever holds the same collection sees its levels.
 */
#include "userlevels/collectionsManager.h"

#include "backend/BackEndManager.h"
#include "backend/UGCManager.h"
#include "play/Mode2LevelMenager.h"
#include "play/Movement2.h"
#include "shell/ClickBinding.h"
#include "shell/Messages.h"
#include "userlevels/CollectionUI.h"
#include "userlevels/LevelCollection.h"
#include "userlevels/SwipePageCollections.h"
#include "userlevels/collectionUIElement.h"

namespace pinvale {
namespace {

/// Collections of a higher index are only played on their own.
constexpr double lastChainedIndex = 2000;

} // namespace

void collectionsManager::onStart() {
    addClick(*openCollectionPanelBtn, [this] { OpenCollectionsPanel(); });
    addClick(*closeCollectionPanelBtn, [this] { CloseCollectionsPanel(); });
    SetCollectionUI(Mode2LevelMenager::instance->levelCollections);
}

void collectionsManager::OpenCollectionsPanel() {
    collectionsPanel->show();
    Movement2::instance->StartPanel->hide();
}

void collectionsManager::CloseCollectionsPanel() {
    collectionsPanel->hide();
    Movement2::instance->StartPanel->show();
}

void collectionsManager::GetOnlineCollections() {
    // The search fills this list and the callback reads it. Sharing the ownership keeps it alive
    // until the answer, long after this method has returned.
    const auto collections = std::make_shared<Collections>();
    const auto onFound = [this, collections] {
        joinChain(*collections);
        SetCollectionUI(*collections);
    };
    BackEnd::UGCManager::Instance->SearchCollections(onFound, {}, collections);
}

void collectionsManager::joinChain(const Collections& collections) {
    Mode2LevelMenager& chain = *Mode2LevelMenager::instance;
    for (const auto& collection : collections) {
        // The limit is inclusive: an index of 2000 joins the chain, 2001 does not. Those left out
        // still get a row from SetCollectionUI().
        if (collection->collectionIndex <= lastChainedIndex) chain.levelCollections.push_back(collection);
    }
    // Comes after the whole loop, so that the current collection is chosen from the full chain.
    chain.setCurrentCollection();

    // A collection that is being played stays the current one until its screen closes.
    if (SwipePageCollections& page = *SwipePageCollections::Instance; page.onSwipePage) {
        page.CheckForNextCollection();
    } else {
        // The first argument is a difference of indexes, not an index: with 3 on show and 5
        // current it is -2.
        chain.ChangeCollection(chain.collectionUI->collectionIndex - chain.currentCollectionIndex, true);
    }
}

void collectionsManager::SetCollectionUI(const Collections& collections) {
    for (const auto& collection : collections) {
        const auto row = instantiate(collectionUIElementPrefab, collectionParent)->get<collectionUIElement>();
        row->setElements(collection, rowCount_++);
    }
}

bool collectionsManager::fetchLevels(std::shared_ptr<LevelCollection> collection, Action onLoaded,
                                     OnFailure onFailure) {
    // Sets the flag and tests its old value in one step. Past this line each outcome has to clear
    // it again, or all later fetches would be refused.
    if (std::exchange(loadingLevels, true)) return false;

    // The captures are copies, so the collection and the callback outlive the caller's own until
    // the answer comes.
    const auto onAnswer = [=, this](const BackEnd::UGCLevels& levels) {
        // Cleared before onLoaded() runs, so that the callback can itself start another fetch.
        loadingLevels = false;
        // An empty answer is reported even with OnFailure::Silent, which covers request errors
        // alone. onLoaded() is skipped, so code behind it can count on at least one level.
        if (levels.empty()) return messages::error("no levels");
        collection->levels = levels;
        onLoaded();
    };
    const auto onError = [=, this](const online::Error&) {
        loadingLevels = false;
        if (onFailure == OnFailure::Tell) messages::error("Levels not found, check your internet connection");
    };
    BackEnd::UGCManager::Instance->SearchCollectionLevels(collection->startIndex, collection->endIndex, onAnswer,
                                                          onError);
    return true;
}

// Sends the request and reports the result. The rows and the chain are not touched here, so a
// deleted collection stays in both.
void collectionsManager::deleteItem(const std::string& itemID) {
    BackEnd::BackEndManager::instance->DeleteItem(
        itemID, [] { messages::success("Deleted!"); },
        [](const online::Error& error) { messages::error(error.message); });
}

} // namespace pinvale
