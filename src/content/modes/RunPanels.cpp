/*
 * Builds the controls and dialogs of the speedrun, attempt and no-fail modes, the time entry and
 * the seasonal entrances. Each mode follows one pattern: a hidden HUD whose close button opens a
 * disclaimer, and a dialog for the end of the run. The widgets are stored in Movement2, which the
 * buttons call back into, mostly through calling(). Texts made with no words are there for the
 * game to fill in. The seasonal part also needs PageMenager and its end notes to exist.
 */
#include "content/kit/Ui.h"
#include "content/modes/ModesContent.h"
#include "content/play/PlayContent.h"
#include "play/BallLouncher.h"
#include "play/Movement2.h"
#include "play/PageMenager.h"

namespace pinvale::content {
namespace {

using Operation = void (Movement2::*)();

Action calling(Operation operation) {
    // The instance is looked up at the tap and not when the button is built; only the member
    // pointer is stored.
    return [operation] { std::invoke(operation, *Movement2::instance); };
}

/// What a run shows around the field.
struct RunHud {
    Ref<Object> root;
    Ui bar; ///< Under the field.
};

RunHud addHud(Movement2& play, Ui::Name name, Operation askToLeave) {
    const Ui panel = Ui(play.GamePanel).group(name);
    panel.root()->hide();
    // The close button does not end the run itself; it runs the mode's own askToLeave, which opens
    // the disclaimer.
    onTap(panel.at(theme::backPlace).iconButton("leaveRun", "close"), calling(askToLeave));
    return {panel.root(), panel.at(theme::centerX, theme::bottomBarY).row("bar")};
}

/// Goes under the title, where the restart bar does not cover it.
Ui addStatusLine(const RunHud& hud) {
    constexpr float statusY = 866;
    return Ui(hud.root).at(theme::centerX, statusY).spacing(theme::smallGap).row("status");
}

Ref<Text> addProgress(const Ui& line) {
    line.tint(theme::dim).width(20).icon("flag-checkered");
    return line.tint(theme::dim).text("", "runProgress");
}

Ref<Button> addRestartButton(const RunHud& hud, Movement2& play) {
    // emplace_back() returns the new entry, so the button is registered with the launcher and also
    // handed to the caller, who must still add the click handler.
    return play.LauncherScript->resetButtons.emplace_back(hud.bar.iconButton("restart", "refresh"));
}

Ref<Object> buildDisclaimer(const Ui& layer, Ui::Name name, Ui::Words warning, Operation close) {
    const Dialog card = layer.dialog(name, "Leave the run?");
    card.emblem("exit-to-app", theme::coral);
    card.caption(warning);
    const Ui buttons = card.row();
    // Leaving is the same in every mode, so only the way to close the dialog again is passed in.
    onTap(buttons.secondary("giveUp", "Leave"), calling(&Movement2::leaveRun));
    onTap(buttons.primary("stay", "Stay"), calling(close));
    return card.root();
}

void addDoneButton(const Ui& place, Operation close) {
    const auto done = place.primary("done", "Done");
    // Both handlers stay on the button: the mode's own close is added first, then the common
    // leaveRun.
    done->onClick.add(calling(close));
    done->onClick.add(calling(&Movement2::leaveRun));
}

void buildSpeedrunPanels(const Ui& dialogs, Movement2& play) {
    const RunHud hud = addHud(play, "speedrunGamePanel", &Movement2::openSpeedrunDisclaimerPanel);
    play.speedrunGamePanel = hud.root;
    const Ui status = addStatusLine(hud);
    status.tint(theme::mint).width(20).icon("timer");
    // A fixed box keeps the line still while the digits change.
    play.speedrunTimerText = status.size(104, 26).left().tint(theme::mint).text("", "runTime");
    play.speedrunLvlProgressText = addProgress(status);
    addRestartButton(hud, play)->onClick.add(calling(&Movement2::tryRestart));
    // No handler is added here. wireModes() finds the button by this name and gives it to
    // dailySpeedrunManager.
    hud.bar.size(184, theme::controlHeight)
        .font(theme::bodyFont)
        .secondary("speedrunReset", "Start over", "skip-previous");

    play.speedrunDisclaimerPanel =
        buildDisclaimer(dialogs, "speedrunDisclaimerPanel", "The clock is still running, and your time will be lost",
                        &Movement2::closeSpeedrunDisclaimerPanel);

    const Dialog card = dialogs.dialog("completedSpeedrunPanel", "Speedrun complete");
    play.completedSpeedrunPanel = card.root();
    card.emblem("timer");
    // The name and time fields are kept because one dialog serves every range.
    play.speedrunCompletedNameText = card.caption("", "range");
    play.speedrunCompletedTimeText = card.tint(theme::gold).hero("", "time");
    addDoneButton(card, &Movement2::closeCompleteSpeedrunPanel);
}

void buildAttemptPanels(const Ui& dialogs, Movement2& play) {
    const RunHud hud = addHud(play, "attemptGamePanel", &Movement2::openAttemptDisclaimerPanel);
    play.attemptGamePanel = hud.root;
    const Ui status = addStatusLine(hud);
    play.attemptCountText = status.tint(theme::coral).text("", "failCount");
    status.space(theme::smallGap);
    play.AttemptsLvlProgressText = addProgress(status);
    addRestartButton(hud, play)->onClick.add([&play] {
        // Calling back a bad shot must not save a fail, nor may a stray tap undo a solve.
        if (play.IsOut) return;
        // Checked before tryRestart(), so it is the shot being given up that counts. With the ball
        // still at rest, a tap restarts without adding a fail.
        if (play.ballLounched) play.increaseAttemptCount();
        play.tryRestart();
    });

    play.attemptDisclaimerPanel = buildDisclaimer(dialogs, "attemptDisclaimerPanel", "Your count will be lost",
                                                  &Movement2::closeAttemptDisclaimerPanel);

    const Dialog card = dialogs.dialog("completedAttemptPanel", "Run complete");
    play.completedAttemptPanel = card.root();
    card.emblem("target", theme::gold);
    card.caption("Fails on the way");
    play.AttemptCompletedText = card.tint(theme::gold).hero("", "fails");
    addDoneButton(card, &Movement2::closeCompleteAttemptPanel);
}

void buildNoFailPanels(const Ui& dialogs, Movement2& play) {
    const RunHud hud = addHud(play, "noFailGamePanel", &Movement2::openNoFailDisclaimerPanel);
    play.noFailGamePanel = hud.root;
    // This mode puts its level in the bar itself, where the other two have their restart button;
    // it gets neither that button nor a status line.
    const Ui life = hud.bar.pill("life");
    life.tint(theme::coral).width(24).icon("heart");
    play.levelText = life.text("", "levelReached");
    life.caption("no fail");

    play.noFailDisclaimerPanel = buildDisclaimer(dialogs, "noFailDisclaimerPanel", "The next run starts at level 1",
                                                 &Movement2::closeNoFailDisclaimerPanel);

    const Dialog card = dialogs.dialog("completedNoFailPanel", "The run is over");
    play.completedNoFailPanel = card.root();
    card.emblem("heart-broken", theme::coral);
    card.caption("You got as far as");
    // Not the same field as levelText: the one with the underscore is the dialog's, the other the
    // HUD's. Both widgets are named "levelReached", but under different parents.
    play.levelText_ = card.tint(theme::gold).hero("", "levelReached");
    const Ui buttons = card.row();
    // Unlike "Done", this does not leave the run: it hides the dialog and starts the mode anew.
    // The lambda holds play by reference, so the Movement2 must outlive the button.
    buttons.secondary("again", "Again")->onClick.add([&play] {
        play.completedNoFailPanel->hide();
        play.startNoFailMode();
    });
    addDoneButton(buttons, &Movement2::closeCompleteNoFailPanel);
}

void buildScoreEntry(const Ui& layer, Movement2& play) {
    // Mirrors the back button's place: as far from the right edge as that one is from the left.
    // The button stays inactive until something else turns it on.
    play.openScoreInputBtn =
        layer.at(screenSize.x - theme::backPlace.x, theme::bottomBarY).iconButton("pickTime", "timer");
    play.openScoreInputBtn->setActive(false);

    const Dialog card = layer.dialog("scoreInputPanel", "Your time");
    play.scoreInputPanel = card.root();
    play.closeScoreInputBtn = card.closeButton();
    card.caption("Seconds over the picked levels");
    play.scoreInput = card.field("scoreInput");
}

// All that differs between the two seasons. The member pointers let addSeason() reach each
// season's note, start and lock without a branch.
struct Season {
    std::string name;
    std::string title;
    std::string_view icon;
    Color color;
    Ref<Object> PageBlock::*endNote;
    Operation start;
    void (Movement2::*activateLock)(bool);
};

Movement2::SeasonalLock addSeason(const Ui& dialogs, const Season& season) {
    PageMenager& pages = *PageMenager::instance;
    // Each of the three page blocks has its own end note, so the button is added to all of them; a
    // block left out would show its note without a way into the run.
    for (const PageBlock* block : {&pages.prevLevelBtnsBlock, &pages.currlevelBtnsBlock, &pages.nextLevelBtnsBlock}) {
        const Ui underNote = Ui(block->*season.endNote).at(0, -64).size(260, theme::controlHeight);
        onTap(underNote.accent(season.color).secondary(season.name, "Speedrun", "timer"), calling(season.start));
    }

    // The season's name is also the button's, so the dialog is told apart by its suffix, as in
    // "halloweenSpeedrunLock".
    const Dialog card = dialogs.dialog(season.name + "Lock", season.title);
    card.emblem(season.icon, season.color);
    card.text("Solve all the levels of the set to race through them");
    const auto progress = card.tint(theme::gold).title("", "solvedCount");
    // Copies just the member pointer. The Season is a temporary of buildSeasonalRuns(), so a
    // reference to it would dangle by the time of a tap. Passing false asks Movement2 to close the
    // panel.
    onTap(card.closeButton(), [activate = season.activateLock] { std::invoke(activate, *Movement2::instance, false); });
    return {card.root(), progress};
}

} // namespace

void buildRunPanels(Stage& stage, Movement2& play) {
    const Ui dialogs(stage.layer(Layer::Dialog));
    buildSpeedrunPanels(dialogs, play);
    buildAttemptPanels(dialogs, play);
    buildNoFailPanels(dialogs, play);
    buildScoreEntry(Ui(stage.layer(Layer::Loading)), play); // Over the board.
}

void buildSeasonalRuns(Stage& stage, Movement2& play) {
    const Ui dialogs(stage.layer(Layer::Dialog));
    play.halloweenLock = addSeason(
        dialogs, {"halloweenSpeedrun", "Halloween speedrun", "ghost", theme::violet, &PageBlock::halloweenEndNote,
                  &Movement2::tryHalloweenSpeedrun, &Movement2::activateHalloweenSpeedrunLockedPanel});
    play.christmasLock = addSeason(
        dialogs, {"christmasSpeedrun", "Christmas speedrun", "pine-tree", theme::mint, &PageBlock::christmasEndNote,
                  &Movement2::tryChristmasSpeedrun, &Movement2::activateChristmasSpeedrunLockedPanel});
}

} // namespace pinvale::content
