/*
 * Assembles the level editor in two steps. buildEditor sets the editor's limits and then calls the
 * builders of its parts, and wireEditor connects it to objects of the play and start screens. Both
 * reach levelCreator and Movement2 through their instances, which must exist by then.
 */
#include "content/Areas.h"
#include "content/editor/EditorContent.h"
#include "content/shell/ShellTemplates.h"
#include "content/shell/StartScreen.h"
#include "levelcode/levelCreator.h"
#include "levelformat/LevelDescription.h"
#include "play/Mode2LevelMenager.h"
#include "play/Movement2.h"
#include "shell/GameStarter.h"
#include "shell/UIManager.h"

namespace pinvale::content {
namespace {

/// In play the field's outer walls must stay clear of the buttons above and below it.
int largestPlayableZoom() {
    constexpr float fieldReach = 4.1f; ///< From the field's middle to the outside of its walls, at scale 1.
    constexpr float middle = screenSize.y / 2;
    constexpr float topBarEdge = theme::topBarY - theme::buttonHeight / 2 - theme::lip;
    constexpr float bottomBarEdge = theme::bottomBarY + theme::controlHeight / 2 + theme::lip;
    // The default view is twice defaultSize units high, which gives the pixels in one unit.
    const float pixelsPerUnit = screenSize.y / (2 * Camera::defaultSize);
    // The field is centred, so the tighter of the gaps above and below decides. With 8.2 units of
    // room and a reach of 4.1, a scale of up to 2 would fit.
    const float room = std::min(topBarEdge - middle, middle - bottomBarEdge) / pixelsPerUnit;
    return largestZoomWithin(room / fieldReach);
}

void tune(levelCreator& editor) {
    editor.largestZoomIndex = largestPlayableZoom();
    editor.minPickUpDistance = 0.25f;
    editor.clickTreshold = 0.15f;
    editor.normalSnapTreshold = 0.08f;
    editor.minDifference = 0.005f;
}

} // namespace

void buildEditor(Stage& stage) {
    levelCreator& editor = *levelCreator::instance;
    Movement2& play = *Movement2::instance;
    tune(editor);
    buildFieldAids(stage, editor);
    // Has to come before buildCatalog, which puts its page controls into the creatorSubPanel made
    // here.
    buildEditorBars(stage, editor);
    buildCatalog(stage, editor);
    buildPathTools(stage, editor);
    buildEditorDialogs(stage, editor);
    buildTestPlay(stage, editor, play);
    buildCodePlay(stage, editor, play);
    buildLevelLists(stage, editor, play);
}

void wireEditor(Stage& stage) {
    levelCreator& editor = *levelCreator::instance;
    Movement2& play = *Movement2::instance;
    // These handles are copied as they are now, so the play and start screens must be built before
    // this runs.
    editor.mode2 = play.Level2Sc->Ball->parent();
    editor.StartPanel_ = GameStarter::instance->StartPanel;
    editor.normalLevelPanel = play.GamePanel;

    const Ref<Object> typedCode = stage.layer(Layer::Dialog)->find("typedCodePanel");
    startButton("codes")->onClick.add(withClick([typedCode] { typedCode->show(); }));

    Refs<Object>& blocking = UIManager::instance->blockingPanels;
    // The list takes copies of the three handles; one that is set later would not reach it.
    blocking.insert(blocking.end(), {editor.publishMessageObject, editor.performancePopUp, play.timerPanel});
}

} // namespace pinvale::content
