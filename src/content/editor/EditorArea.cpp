#include "content/Areas.h"
#include "content/editor/EditorContent.h"
#include "content/shell/ShellTemplates.h"
#include "content/shell/StartScreen.h"
#include "levelcode/levelCreator.h"
#include "play/Mode2LevelMenager.h"
#include "play/Movement2.h"
#include "shell/GameStarter.h"
#include "shell/UIManager.h"

namespace pinvale::content {
namespace {

void tune(levelCreator& editor) {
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
    editor.mode2 = play.Level2Sc->Ball->parent();
    editor.StartPanel_ = GameStarter::instance->StartPanel;
    editor.normalLevelPanel = play.GamePanel;

    const Ref<Object> typedCode = stage.layer(Layer::Dialog)->find("typedCodePanel");
    startButton("codes")->onClick.add(withClick([typedCode] { typedCode->show(); }));

    Refs<Object>& blocking = UIManager::instance->blockingPanels;
    blocking.insert(blocking.end(), {editor.publishMessageObject, editor.performancePopUp, play.timerPanel});
}

} // namespace pinvale::content
