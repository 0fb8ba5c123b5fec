/*
 * Fills one tile of the collections grid and decides what a tap on it opens. setElements() binds
 * the play button to playCollection(), which filters the tap and hands over to the base class. The
 * base loads the levels if need be and calls back into onFetching(), isAwaited() and open(). Those
 * three branch on the selection style, so a change to one of them usually concerns the others.
 */
#include "userlevels/UserLevelScript.h"

#include "levelcode/levelCreator.h"
#include "play/Mode2LevelMenager.h"
#include "shell/GameSettings.h"
#include "shell/SoundMaker.h"
#include "userlevels/GridTile.h"
#include "userlevels/LevelCollection.h"
#include "userlevels/SwipePageCollections.h"
#include "userlevels/levelViewCreator.h"
#include "userlevels/levelViewCreator2.h"

namespace pinvale {
namespace {

bool leadsToLevelGrid() {
    return GameSettings::Instance->selectionStyle == GameSettings::LevelGrid;
}

} // namespace

// Replaces the base version without calling it, because a tile has its own caption widgets.
// Progress is not drawn here: that is left to SetProgressBar(), which levelViewCreator::refresh()
// runs on each tile.
void UserLevelScript::setElements(std::shared_ptr<LevelCollection> shown, int index) {
    collection = std::move(shown);
    collectionIndex = index;

    // The caption counts levels through the whole chain, from 1: with 20 levels before this
    // collection and 15 in it, the text is "(21-35)".
    const int levelsBefore = Mode2LevelMenager::instance->GetCollectionFirstLevelIndex(index);
    auto& caption = *collectionUIPart;
    caption.collectionNameText->text = collection->name;
    caption.levelsText->text = fmt::format("({}-{})", levelsBefore + 1, levelsBefore + collection->levelCount());
    caption.updateObject->setActive(collection->version > levelCreator::version);
    caption.playButton->onClick.set([this] { playCollection(); });
    caption.buildMiniature(collection->thumbnailCode);
}

void UserLevelScript::SetProgressBar() {
    const int total = collection->levelCount();
    const int done = Mode2LevelMenager::GetCollectionProgressLevels(*collection);
    collectionUIPart->progressText->text = fmt::format("{}/{}", done, total);
    collectionUIPart->progressFill->fillAmount = progressShare(done, total);
    // levelViewCreator::refresh() adds up this flag right after the call, so it has to be set here
    // and not later.
    completed = done == total;
    checkmarkObject->setActive(completed);
}

void UserLevelScript::playCollection() {
    if (!levelViewCreator::instance->wasTap()) return;
    SoundMaker::instance->playClickSound();
    collectionUIElement::playCollection();
}

void UserLevelScript::onFetching() {
    if (leadsToLevelGrid()) levelViewCreator2::instance->ActivateLoadingAnimation(*collection);
}

bool UserLevelScript::isAwaited() const {
    const levelViewCreator2& levelGrid = *levelViewCreator2::instance;
    // ActivateLoadingAnimation() leaves the level grid open with no current collection. If the
    // grid has been closed since, or has opened on another collection, the late answer must not
    // open anything.
    return leadsToLevelGrid() ? levelGrid.isOpen() && !levelGrid.currentColletion : isLive();
}

void UserLevelScript::open() {
    if (leadsToLevelGrid()) return levelViewCreator2::instance->OpenLevelView(collection, collectionIndex);
    levelViewCreator::instance->DeactivateView();
    SwipePageCollections::Instance->openCollectionLevels(collection, collectionIndex, true,
                                                         SwipePageCollections::resume);
}

} // namespace pinvale
