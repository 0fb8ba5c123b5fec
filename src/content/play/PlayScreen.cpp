/*
 * Builds the controls of the level mode: the game panel with its buttons, the bar shown after a
 * fail, the launcher's refusal note and an invisible shield. Each part starts hidden and is handed
 * to the object that works with it, Movement2, the launcher or the level sequence. Movement2 must
 * already hold the launcher and the sequence, since both are dereferenced here. The restart bar
 * has a builder of its own, which the level of the day uses as well.
 */
#include "content/play/Launcher.h"
#include "content/play/PlayContent.h"
#include "content/play/RestartBar.h"
#include "play/BallLouncher.h"
#include "play/Mode2LevelMenager.h"
#include "play/Movement2.h"
#include "shell/UIShaker.h"

namespace pinvale::content {
namespace {

void addHintButton(const Ui& bar, Mode2LevelMenager& sequence) {
    const auto hint = bar.accent(theme::gold).iconButton("hint", "lightbulb-outline");
    // Bound directly and not through onTap, so no click is added here; the two restart buttons of
    // this file are bound the same way.
    hint->onClick.add([&sequence] { sequence.TryHint(); });
    sequence.hintObject = hint->object();
    sequence.hintShaker = hint->object()->add<UIShaker>();
    sequence.hintPlus = Ui::badge(hint, "+")->object();
    sequence.hintNumberText = Ui::badge(hint);
    // Both badges sit on the one button and start hidden. The plus is kept as an object, as its
    // string stays fixed, while the number is kept as a text that can be rewritten.
    sequence.hintPlus->hide();
    sequence.hintNumberText->setActive(false);
}

void buildGamePanel(const Ui& hud, Movement2& play) {
    const Ui panel = hud.group("GamePanel");
    play.GamePanel = panel.root();
    play.GamePanel->hide();
    play.LevelText = panel.at(theme::centerX, theme::topBarY).size(230, 44).title("", "levelTitle");

    // The level's title belongs to the outer panel and the buttons to this inner group, so hiding
    // the group takes the controls away and leaves the title.
    const Ui controls = panel.group("levelGamePanel");
    play.levelGamePanel = controls.root();
    onTap(controls.at(theme::backPlace).iconButton("home", "home"), [&play] { play.GoBackToStart(); });

    const Ui bar = controls.at(theme::centerX, theme::bottomBarY).spacing(24).row("bar");
    const auto restart = bar.iconButton("restart", "refresh");
    restart->onClick.add([&play] { play.tryRestart(); });
    play.LauncherScript->resetButtons.push_back(restart);
    addHintButton(bar, *play.Level2Sc);
    onTap(bar.iconButton("levels", "apps"), [&play] { play.BactToSelect(); });
}

// The home and revive children are bare objects with nothing drawn in them. They fill their fields
// in Movement2, so showing or hiding them changes nothing on the screen.
void buildRestartPanel(const Ui& layer, Movement2& play) {
    const auto [row, restart] = makeRestartBar(layer, "RestartPanel");
    restart->onClick.add([&play] { play.tryRestart(); });
    play.RestartPanel = row.root();
    // Whenever the bar would show its own, the level's home button stands at the top left.
    play.homeBtnRestart = row.root()->addChild("home");
    play.backTolevelBtnRestart =
        onTap(row.iconButton("levelsAfterFail", "apps"), [&play] { play.BactToSelect(); })->object();
    // The level mode offers no second chance.
    play.ReviveButton = row.root()->addChild("revive");
}

} // namespace

RestartBar makeRestartBar(const Ui& layer, const std::string& name) {
    const Ui row = layer.at(theme::centerX, theme::bottomBarY).size(theme::dialogWidth, 88).listRow(name);
    const auto face = row.root()->get<Image>();
    face->color = theme::panel;
    // Without this, a tap between the bar's own buttons could reach the level's buttons that it
    // covers.
    face->blocksPointer = true;
    row.root()->add<Animator>(std::vector<AnimationClip>{
        {.name = "appear", .duration = 0.15f, .tracks = {{"", animate::scale, {{0, 0.9f}, {0.15f, 1, Ease::Out}}}}}});
    row.root()->hide();
    return {row, row.grow().height(theme::controlHeight).primary("tryAgain", "Try again", "refresh")};
}

void addRefusalNote(Stage& stage, BallLouncher& launcher) {
    const Ui note = Ui(stage.layer(Layer::Hud)).at(theme::centerX, 780).tint(theme::raised).pill("refusal");
    note.tint(theme::gold).width(24).icon("alert-circle");
    launcher.ToSlowText = note.font(theme::captionFont).text("");
    launcher.ToSlowPanel = note.root();
    launcher.ToSlowPanel->hide();
}

void buildPlayScreen(Stage& stage, Movement2& play) {
    buildGamePanel(Ui(stage.layer(Layer::Hud)), play);
    addRefusalNote(stage, *play.LauncherScript);
    // Above the controls of every mode, wherever those are built.
    buildRestartPanel(Ui(stage.layer(Layer::Screen)), play);

    const auto shield = Ui(stage.layer(Layer::Loading)).scrim();
    // The shield has no colour, so the field stays in full view while it is up.
    shield->color = transparent;
    play.Level2Sc->ProtectionPanel = shield->object();
    shield->setActive(false);
}

} // namespace pinvale::content
