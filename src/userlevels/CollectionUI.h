#pragma once

#include "platform/Platform.h"

namespace pinvale {

struct LevelCollection;

/// The start screen's card of the current collection.
class CollectionUI : public Component {
public:
    std::shared_ptr<LevelCollection> levelCollection;
    int collectionIndex = 0; ///< Its place in the chain.

    Ref<Text> nameText;
    Ref<Text> progressText;
    Ref<Image> progressBar;

    /// Also makes it what the play button opens in the selection style of the card.
    void SetLevelCollection(std::shared_ptr<LevelCollection> collection);
    /// Starts chained play where the player left off.
    void openLevelSelectionPanel();

    void onEnable() override;

private:
    void showProgress();
    void open(std::shared_ptr<LevelCollection> collection, int index);
};

} // namespace pinvale
