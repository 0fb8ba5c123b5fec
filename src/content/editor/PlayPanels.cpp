/*
 * Builds what stands around a level in two situations: buildTestPlay for one tried out from the
 * editor, buildCodePlay for one started from its code. Both create widgets, store handles to them
 * in the levelCreator and Movement2 they receive, and route taps to methods of those two objects.
 * The callbacks keep references to both, so the two objects must outlive the widgets. Small
 * helpers make the publish and restart controls, so that these behave alike wherever they appear.
 */
#include "content/editor/EditorContent.h"
#include "content/play/PlayContent.h"
#include "content/play/RestartBar.h"
#include "levelcode/levelCreator.h"
#include "play/BallLouncher.h"
#include "play/Movement2.h"

// What surrounds a level on test, and a level played from its code.
namespace pinvale::content {
namespace {

// The index ties the button to its looks: it picks the slot in publishButtonLooks and is passed to
// publishLevel on a tap. Two buttons must not share one, or the later call replaces the looks of
// the earlier. buildTestPlay uses 1 for the tool row and 0 for the solved dialog. The slot has to
// exist beforehand, as at() adds none.
Ref<Button> addPublishButton(const Ui& ui, Ui::Name name, levelCreator& editor, int index) {
    const auto button = ui.primary(name, "Publish level");
    const Ui face = Ui::inside(button).width(28).tint(theme::nightBottom);
    editor.publishButtonLooks.at(index) = {.loadingAnimation = face.spinner(),
                                           .postIcon = face.icon("cloud-upload")->object(),
                                           .postSuccessIcon = face.icon("check")->object(),
                                           .postFailedIcon = face.icon("alert-circle")->object(),
                                           .postText = button->label};
    // The label came with the button, before the spinner and icons were put inside it, so its
    // place among them can only be set once they exist.
    button->label->object()->moveToFront();
    return onTap(button, [&editor, index] { editor.publishLevel(index); });
}

// Besides getting a tap handler, the button joins the launcher's resetButtons, so LauncherScript
// must be set before this runs. Each call appends an entry: test play and code play both leave one
// in the same list.
void addRestartButton(const Ui& row, Movement2& play) {
    const auto restart = row.iconButton("restart", "refresh");
    restart->onClick.add([&play] { play.tryRestart(); });
    play.LauncherScript->resetButtons.push_back(restart);
}

// Returns the row instead of the button, so that the caller can keep its root as the panel and add
// a way out next to restart: Edit in a test, the list of codes in code play.
Ui addRestartBar(const Ui& layer, Ui::Name name, Movement2& play) {
    const RestartBar bar = makeRestartBar(layer, name);
    bar.restart->onClick.add([&play] { play.tryRestart(); });
    return bar.row;
}

void buildTimerPanel(const Ui& layer, Movement2& play) {
    const Dialog card = layer.dialog("timerPanel", "Countdown");
    play.timerPanel = card.root();
    card.caption("How many seconds do you allow yourself for a level?");
    play.timerInputField = card.field("timerInputField", "Seconds");
    play.timerInputField->content = InputField::Content::Integer;
    // The new text is dropped here, so onTimeInput has to get the value itself, for instance from
    // timerInputField.
    play.timerInputField->onChange.add([&play](const std::string&) { play.onTimeInput(); });
    onTap(card.primary("closeTimerPanel", "Done"), [&play] { play.activateTimerPanel(false); });
}

void buildOutOfTimePanel(const Ui& layer, Movement2& play) {
    const Dialog card = layer.dialog("outOfTimePanel", "Out of time");
    play.outOfTimePanel = card.root();
    card.emblem("timer-off", theme::coral);
    closesDialog(card.primary("closeOutOfTime", "OK"), card);
}

} // namespace

void buildTestPlay(Stage& stage, levelCreator& editor, Movement2& play) {
    // Binds to the editor object, not to this function's parameter, so the copies held by the
    // buttons stay valid after the function returns. The three Edit buttons share it; closing the
    // solved dialog calls disableCreativeSolvedPanel instead.
    const auto backToEditing = [&editor] { editor.switchToCreative(); };

    const Ui controls = addToolPanel(Ui(editor.creatorSubPanel), "testPlayControls");
    editor.testPlayControls = controls.root();
    addHelp(controls, "Pull the ball back and let go.\nSolve your level to publish it.");
    addMainAction(controls, "stopTest", "Edit", "pause", backToEditing);
    const Ui bar = addToolRow(controls, "bar");
    addRestartButton(bar, play);
    editor.publishButton2 = addPublishButton(bar.size(232, theme::controlHeight), "publishButton2", editor, 1);

    // Under the dialogs, which publishing opens over the solved panel.
    const Ui layer(stage.layer(Layer::Screen));
    const Ui restart = addRestartBar(layer, "creatorRestartPanel", play);
    play.creatorRestartPanel = restart.root();
    onTap(restart.size(120, theme::controlHeight).secondary("editAfterFail", "Edit", "pencil"), backToEditing);

    const Dialog solved = layer.dialog("creatorSolvedPanel", "Level solved");
    play.creatorSolvedPanel = solved.root();
    solved.emblem("check");
    solved.caption("You have shown that it can be done");
    editor.postButton = addPublishButton(solved, "postButton", editor, 0);
    onTap(solved.secondary("keepEditing", "Keep editing", "pencil"), backToEditing);
    onTap(solved.closeButton(), [&play] { play.disableCreativeSolvedPanel(); });
}

void buildCodePlay(Stage& stage, levelCreator& editor, Movement2& play) {
    // Every exit to the code menu runs these two steps in this order, whether from the back
    // button, after a fail or after a solve.
    const auto backToMenu = [&editor, &play] {
        play.Restart();
        editor.backToLevelCodeMenu();
    };

    const Ui panel = addToolPanel(Ui(stage.layer(Layer::Hud)), "codeModePanel");
    editor.codeModePanel = panel.root();
    onTap(panel.at(theme::backPlace).iconButton("back", "arrow-left"), backToMenu);
    // The level name and the countdown are placed on the same spot, and Movement2 receives the
    // objects of both, so that one can give way to the other.
    const Ui heading = panel.at(theme::centerX, theme::topBarY).size(236, 44);
    editor.levelNameText = heading.title("", "levelName");
    play.nameTextObject = editor.levelNameText->object();
    play.codeTimerText = heading.tint(theme::gold).title("", "codeTimer");
    play.codeTimerObject = play.codeTimerText->object();

    const Ui bar = addToolRow(panel, "bar");
    addRestartButton(bar, play);
    // Narrow enough for the restart bar to cover the whole row after a fail.
    const Ui timer = bar.spacing(12).width(304).row("timerButtons");
    // The row's root holds both the countdown button and its settings button, so hiding this one
    // object removes the pair.
    play.activateTimerBtnObject = timer.root();
    onTap(timer.height(theme::controlHeight).secondary("startTimer", "Countdown", "timer"),
          [&play] { play.activateTimer(); });
    onTap(timer.iconButton("setTimer", "settings"), [&play] { play.activateTimerPanel(true); });

    const Ui layer(stage.layer(Layer::Screen));
    const Ui restart = addRestartBar(layer, "codeRestartPanel", play);
    play.codeRestartPanel = restart.root();
    onTap(restart.iconButton("codesAfterFail", "format-list-bulleted"), backToMenu);

    const Dialog solved = layer.dialog("codeSolvedPanel", "Level solved");
    play.codeSolvedPanel = solved.root();
    solved.emblem("check");
    editor.codeTextSolved = solved.caption("", "levelName");
    const Ui buttons = solved.row();
    onTap(buttons.secondary("playAgain", "Again"), [&play] { play.disableCodeSolvedPanel(); });
    onTap(buttons.primary("backToCodes", "My codes"), backToMenu);

    buildTimerPanel(Ui(stage.layer(Layer::Dialog)), play);
    buildOutOfTimePanel(Ui(stage.layer(Layer::Dialog)), play);
}

} // namespace pinvale::content
