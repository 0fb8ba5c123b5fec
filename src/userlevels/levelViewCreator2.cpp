/*
 * Shows the levels of one collection, with a busy state while they are fetched. currentColletion
 * tells the states apart: null means empty or waiting, otherwise it names the collection whose
 * tiles are built. OpenLevelView() compares it with the requested one to choose between a cheap
 * refresh and a full build.
 */
#include "userlevels/levelViewCreator2.h"

#include "play/Mode2LevelMenager.h"
#include "shell/ClickBinding.h"
#include "userlevels/CollectionProgress.h"
#include "userlevels/UserLevelScript2.h"
#include "userlevels/levelViewCreator.h"

namespace pinvale {

void levelViewCreator2::onStart() {
    addClick(*backToSelectButton, [this] { GoBackToSelect(); });
}

void levelViewCreator2::showFor(const LevelCollection& collection) {
    levelViewCreator::instance->DeactivateView();
    titleText->text = collection.name;
    show();
}

void levelViewCreator2::ActivateLoadingAnimation(const LevelCollection& awaited) {
    // Besides removing the old tiles, this sets currentColletion to null.
    // UserLevelScript::isAwaited() takes that as the sign that the grid is still waiting, and
    // OpenLevelView() will then build instead of refresh.
    ClearUI();
    showFor(awaited);
    showBusy(true);
}

void levelViewCreator2::OpenLevelView(std::shared_ptr<LevelCollection> levelCollection, int index) {
    currentCollectionIndex = index;
    // Needed before the tiles are filled, because each takes its number from firstLevelIndex.
    firstLevelIndex = Mode2LevelMenager::instance->GetCollectionFirstLevelIndex(index);
    // Opens the way into a collection without any records. front() needs at least one level, which
    // playCollection() and fetchLevels() ensure for a tap on a tile.
    levelCollection->levels.front()->unlocked = true;
    unlockReachedLevels(*levelCollection, Counting::AnyRecord);

    showFor(*levelCollection);
    // Stores the new collection and compares the previous one with it. The member is thus already
    // set when refresh() or fillTile() reads it.
    if (std::exchange(currentColletion, levelCollection) == levelCollection) {
        refresh();
    } else {
        build(levelCollection->levelCount(), Mode2LevelMenager::GetCurrentLevelIndex(*levelCollection));
    }
}

void levelViewCreator2::ClearUI() {
    clear();
    currentColletion = nullptr;
}

void levelViewCreator2::GoBackToSelect() {
    DeactivateView();
    levelViewCreator::instance->OpenCollectionView();
}

void levelViewCreator2::fillTile(Object& tile, int index) {
    tile.get<UserLevelScript2>()->setElements(currentColletion->levels[index], index);
}

void levelViewCreator2::refresh() {
    const int current = Mode2LevelMenager::GetCurrentLevelIndex(*currentColletion);
    int solved = 0;
    for (const Ref<Object>& object : tiles()) {
        UserLevelScript2& tile = *object->get<UserLevelScript2>();
        tile.SetStatus(tile.levelIndex == current);
        solved += tile.solved;
    }
    showProgress(solved, currentColletion->levelCount());
}

} // namespace pinvale
