/*
 * Shows one level of the open collection as a tile and starts play from it. setElements() fixes
 * what the tile shows for good, while SetStatus() redraws what changes with progress and can run
 * again on each refresh.
 */
#include "userlevels/UserLevelScript2.h"

#include "levelcode/levelCreator.h"
#include "shell/SoundMaker.h"
#include "userlevels/CollectionProgress.h"
#include "userlevels/GridTile.h"
#include "userlevels/SwipePageCollections.h"
#include "userlevels/levelViewCreator2.h"

namespace pinvale {

void UserLevelScript2::setElements(std::shared_ptr<BackEnd::UGCLevel> shown, int index) {
    level = std::move(shown);
    levelIndex = index;
    // Relies on the grid having set firstLevelIndex before it fills its tiles. With 20 levels
    // before the collection, the tile of index 4 reads "25".
    levelUIPart->levelNameText->text = std::to_string(levelViewCreator2::instance->firstLevelIndex + index + 1);
    levelUIPart->updateObject->setActive(level->displayProperty.version > levelCreator::version);
    levelUIPart->playButton->onClick.set([this] { PlayLevel(); });
    levelUIPart->buildMiniature(level->code);
}

void UserLevelScript2::SetStatus(bool current) {
    const bool recorded = solvedRecordOf(*level) != nullptr;
    solved = isCollected(*level);
    checkmarkObject->setActive(solved);
    // A record alone does not make a level solved: one that has a record but is not collected gets
    // the skip mark.
    skipObject->setActive(recorded && !solved);
    lockObject->setActive(!recorded && !level->unlocked);

    using enum GridTile::Style;
    // Being current outranks the lock, so the colour alone does not tell whether PlayLevel() will
    // accept a tap.
    levelUIPart->SetButtonStyle(current ? Active : level->unlocked ? Normal : Locked);
}

void UserLevelScript2::PlayLevel() {
    levelViewCreator2& grid = *levelViewCreator2::instance;
    if (!grid.wasTap() || !level->unlocked) return;
    SoundMaker::instance->playClickSound();
    grid.DeactivateView();
    SwipePageCollections::Instance->openCollectionLevels(grid.currentColletion, grid.currentCollectionIndex, false,
                                                         levelIndex);
}

} // namespace pinvale
