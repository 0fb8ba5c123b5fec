/*
 * Shows a collection as a row and carries out the steps from a tap to an open collection.
 * playCollection() opens at once if the levels are loaded, and otherwise asks collectionsManager
 * for them and continues in a callback. Both ways meet in OnLevelsFound(), which records the
 * collection as current and then calls the virtual open(). Derived tiles change the look and the
 * hooks but share this sequence.
 */
#include "userlevels/collectionUIElement.h"

#include "play/Mode2LevelMenager.h"
#include "shell/ClickBinding.h"
#include "shell/GameStateManager.h"
#include "userlevels/CuratorTools.h"
#include "userlevels/LevelCollection.h"
#include "userlevels/SwipePageCollections.h"
#include "userlevels/collectionsManager.h"

namespace pinvale {
namespace {

void showIcon(Image& image, const std::vector<Picture>& icons, int index) {
    // An index outside the list hides the image instead of reading past the end: with three icons,
    // 0 to 2 are shown, while -1 and 3 are not.
    const bool known = index >= 0 && index < std::ssize(icons);
    if (known) image.picture = icons[index];
    image.setActive(known);
}

} // namespace

void collectionUIElement::setElements(std::shared_ptr<LevelCollection> shown, int index) {
    collection = std::move(shown);
    collectionIndex = index;
    titleText->text = collection->name;
    dificultyText->text =
        fmt::format("{} - {} | {}", formatShortest(collection->startIndex), formatShortest(collection->endIndex),
                    formatShortest(collection->collectionIndex));

    const collectionsManager& list = *collectionsManager::Instance;
    showIcon(*difficultyImage, list.difficultySprites, collection->difficulty);
    showIcon(*categoryImage, list.CategorySprites, collection->category);
    bindClick(*playBtn, [this] { playCollection(); });
    bindClick(*deleteBtn, [this] { DeleteCollection(); });
    SetProgressBar();
}

void collectionUIElement::onEnable() {
    // The component can be enabled before setElements() has given it a collection. Later enabling
    // redraws the progress, which may have changed while the row was hidden.
    if (collection) SetProgressBar();
}

void collectionUIElement::SetProgressBar() {
    const collectionsManager& list = *collectionsManager::Instance;
    const float share =
        progressShare(Mode2LevelMenager::GetCollectionProgressLevels(*collection), collection->levelCount());
    progressBar->fillAmount = share;
    backgroundImage->color = share >= 1 ? list.collectionSolvedColor : list.normalColor;
    // Deletion goes by itemID, so a collection without one gets no delete button, even for a
    // curator.
    deleteBtn->setActive(CuratorTools::isCurator() && !collection->itemID.empty());
}

void collectionUIElement::playCollection() {
    if (!collection->levels.empty()) return OnLevelsFound();

    // The answer can come after the player has moved on. The levels stay loaded in the collection
    // all the same, so the next tap opens it without a fetch.
    const auto onLoaded = [this] {
        if (isAwaited()) OnLevelsFound();
    };
    // A false result means that another fetch is running and this one was not started.
    // onFetching() must not run then, or a tile would show a loading view that no answer ends.
    if (collectionsManager::Instance->fetchLevels(collection, onLoaded, collectionsManager::OnFailure::Tell)) {
        onFetching();
    }
}

/// Only what really opens becomes current: the bonus and the completion record go to the current collection.
void collectionUIElement::OnLevelsFound() {
    // The current row and index are set before open(), so that the screen it opens already finds
    // them in place.
    currentCollectionUIElement = this;
    Mode2LevelMenager::instance->currentCollectionIndex = collectionIndex;
    GameStateManager::Instance->OnCollectionsPlayIsolated();
    open();
}

void collectionUIElement::open() {
    SwipePageCollections::Instance->openCollectionLevels(collection, 0, true, SwipePageCollections::resume);
}

void collectionUIElement::DeleteCollection() {
    collectionsManager::deleteItem(collection->itemID);
}

} // namespace pinvale
