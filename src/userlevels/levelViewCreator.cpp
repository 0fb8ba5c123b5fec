/*
 * Shows the chain's collections as a grid and keeps their marks up to date. The first opening
 * builds the tiles and later ones call refresh(), which redraws the progress of the tiles that
 * exist.
 */
#include "userlevels/levelViewCreator.h"

#include "play/Mode2LevelMenager.h"
#include "shell/ClickBinding.h"
#include "userlevels/GridTile.h"
#include "userlevels/UserLevelScript.h"

namespace pinvale {

void levelViewCreator::onStart() {
    addClick(*backToHomeButton, [this] { GoBackToHome(); });
}

void levelViewCreator::OpenCollectionView() {
    const Mode2LevelMenager& chain = *Mode2LevelMenager::instance;
    show();
    // The flag is set on the first pass and stays set, so collections that join the chain after
    // that get no tile here.
    if (std::exchange(collectionsUISet, true)) {
        refresh();
    } else {
        build(std::ssize(chain.levelCollections), chain.GetCurrentCollectionIndex());
    }
}

void levelViewCreator::fillTile(Object& tile, int index) {
    tile.get<UserLevelScript>()->setElements(Mode2LevelMenager::instance->levelCollections[index], index);
}

void levelViewCreator::refresh() {
    const int current = Mode2LevelMenager::instance->GetCurrentCollectionIndex();
    int completed = 0;
    for (const Ref<Object>& object : tiles()) {
        UserLevelScript& tile = *object->get<UserLevelScript>();
        // Must come before the tile's completed flag is read below, since this call is what
        // updates it.
        tile.SetProgressBar();
        tile.collectionUIPart->SetButtonStyle(tile.collectionIndex == current ? GridTile::Style::Active
                                                                              : GridTile::Style::Normal);
        // The flag counts as 0 or 1, so three completed tiles out of eight give showProgress(3,
        // 8).
        completed += tile.completed;
    }
    showProgress(completed, std::ssize(tiles()));
}

} // namespace pinvale
