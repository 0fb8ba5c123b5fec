#pragma once

#include "platform/Platform.h"

namespace pinvale {

struct LevelCollection;

/// A row of the list of collections, which opens its collection on its own. The tiles of the collections grid derive
/// from it, and bring their own look.
class collectionUIElement : public Component {
public:
    static inline Ref<collectionUIElement> currentCollectionUIElement; ///< The one that last opened its collection.

    std::shared_ptr<LevelCollection> collection;
    int collectionIndex = 0; ///< Its place in the chain, or beyond the chain's end.

    Ref<Button> playBtn;
    Ref<Button> deleteBtn;
    Ref<Text> titleText;
    Ref<Text> dificultyText;
    Ref<Image> backgroundImage;
    Ref<Image> progressBar;
    Ref<Image> difficultyImage;
    Ref<Image> categoryImage;

    virtual void setElements(std::shared_ptr<LevelCollection> shown, int index);
    virtual void SetProgressBar();
    /// Opens the collection, fetching its levels first if need be. Ignored while other levels are being fetched.
    virtual void playCollection();
    void DeleteCollection();

    void onEnable() override;

protected:
    /// A fetch of the levels has begun.
    virtual void onFetching() {}
    /// Whether the player is still where the fetch began.
    virtual bool isAwaited() const { return isLive(); }
    virtual void open();

private:
    void OnLevelsFound();
};

} // namespace pinvale
