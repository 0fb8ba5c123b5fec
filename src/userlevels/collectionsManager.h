#pragma once

#include "platform/Platform.h"

namespace pinvale {

struct LevelCollection;

/// The list of all collections, built-in and online, and the fetching of the online ones and their levels.
class collectionsManager : public Manager {
public:
    static inline Ref<collectionsManager> Instance;

    using Collections = std::vector<std::shared_ptr<LevelCollection>>;

    Ref<Button> openCollectionPanelBtn, closeCollectionPanelBtn;
    Ref<Object> collectionsPanel;
    Ref<Object> collectionParent; ///< Of the rows.
    Template collectionUIElementPrefab;
    std::vector<Picture> difficultySprites;
    std::vector<Picture> CategorySprites;
    Color normalColor;
    Color collectionSolvedColor;

    bool loadingLevels = false; ///< The levels of a collection are being fetched, and no tap starts another fetch.

    void onStart() override;

    void OpenCollectionsPanel();
    void CloseCollectionsPanel();

    /// Gives each a row, and appends to the chain those whose index is low enough. Call it once.
    void GetOnlineCollections();

    enum class OnFailure { Silent, Tell };
    /// Loads the collection's `levels` and then runs `onLoaded`; if there are none, the player is told instead. False,
    /// and nothing happens, while `loadingLevels` is set.
    bool fetchLevels(std::shared_ptr<LevelCollection> collection, Action onLoaded, OnFailure onFailure);

    /// Removes a collection or one of its levels from the catalog, and tells the outcome. It takes a curator.
    static void deleteItem(const std::string& itemID);

private:
    void joinChain(const Collections& collections);
    void SetCollectionUI(const Collections& collections);

    int rowCount_ = 0;
};

} // namespace pinvale
