/*
 * Fills the levelCreator in two steps. buildLevels() adds the manager, gives it its object
 * templates, and builds the level roots, the field bounds and the error notice. wireLevels() later
 * hands the finished roots to Mode2LevelMenager, so it needs both managers in place and
 * buildLevels() done.
 */
#include "content/Areas.h"
#include "content/Stage.h"
#include "content/kit/Theme.h"
#include "content/levels/LevelRoot.h"
#include "content/levels/ObjectTemplates.h"
#include "levelcode/BriefNotice.h"
#include "levelcode/levelCreator.h"
#include "play/Mode2LevelMenager.h"
#include "userlevels/userLevel.h"

namespace pinvale::content {
namespace {

/// Each root starts hidden; whoever plays or edits it shows it.
void buildLevelRoots(Ref<Object> parent, levelCreator& creator) {
    makeLevelRoots(parent, creator);
    // The loop variable is a reference, so each new slot lands in the creator's own array.
    for (auto& slot : creator.userLevels) slot = makeLevelSlot(parent, "userLevel", ObjectUse::Play);

    // Runs after the slots are made, so that it hides them along with the creator's own roots.
    for (const Ref<Object>& root : parent->children()) root->hide();
}

Ref<Object> buildErrorNotice(Ref<Object> canvas) {
    constexpr Vec2 size{348, 56};
    const Ref<Object> notice = canvas->addChild("levelCodeError", {270, 150, 0});
    // A radius of half the height, 28 here, makes the ends of the notice fully round.
    notice->add<Image>(Picture(), size, theme::coral)->cornerRadius = size.y / 2;
    notice->addChild("icon", {-138, 0, 0})->add<Image>(Picture::icon("alert-circle"), Vec2(28), theme::nightBottom);
    notice->addChild("text", {16, 0, 0})->add<Text>("This level code is damaged", 20, theme::nightBottom);
    notice->add<BriefNotice>();
    notice->hide();
    return notice;
}

} // namespace

void buildLevels(Stage& stage) {
    // Has to come first: makeLevelSlot() reads levelCreator::instance while the roots are being
    // built.
    levelCreator& creator = *stage.addManager<levelCreator>("levelCreator");
    // The three lists share one order, so an index means the same kind of object in each.
    creator.prefabs = objectTemplates(ObjectUse::Play);
    creator.creativePrefabs = objectTemplates(ObjectUse::Editor);
    creator.justSpritePrefabs = objectTemplates(ObjectUse::Miniature);

    buildLevelRoots(stage.gameMode()->addChild("levels"), creator);
    creator.leftBound = stage.gameMode()->addChild("leftBound");
    creator.rightBound = stage.gameMode()->addChild("rightBound");
    creator.placeFieldCorners(1);
    creator.errorObject = buildErrorNotice(stage.layer(Layer::Toast));
}

void wireLevels(Stage&) {
    levelCreator& creator = *levelCreator::instance;
    creator.mode2Level = Mode2LevelMenager::instance;
    creator.mode2Level->codeLevel->LevelObject = creator.realLevel;
    creator.mode2Level->codeLevelLevelMode->LevelObject = creator.levelModeLevel;
}

} // namespace pinvale::content
