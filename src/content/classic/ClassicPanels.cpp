/*
 * Builds the dialogs and heads-up panels of the classic mode and of its stake rooms, and binds
 * their buttons to MovementScript. The builders store the widgets that change later in the
 * script's fields, while taps travel the other way through lambdas that call its methods. Those
 * lambdas hold the script by reference, so it has to outlive the panels. The menu also works with
 * GameModeChanger, which owns the room code's pop-up and must exist before the menu is built.
 */
#include "content/classic/ClassicContent.h"
#include "content/kit/Ui.h"
#include "content/play/PlayContent.h"
#include "play/LevelMenager.h"
#include "play/MovementScript.h"
#include "play/multiplyPanel.h"
#include "shell/GameModeChanger.h"
#include "shell/TapGrace.h"

namespace pinvale::content {
namespace {

using theme::centerX;

// Both ways into the mode, the play button and a valid room code, pass through here before they
// start a game, so the menu is gone and the mode is set by the time the script begins.
void enterClassicMode(Object& menu) {
    menu.hide();
    GameModeChanger::instance->ChangeGameMode(GameModeChanger::classicMode);
}

void buildGamePanel(const Ui& hud, MovementScript& classic) {
    const auto panel = hud.group("classicGamePanel");
    classic.gamePanel = panel.root();
    classic.gamePanel->hide();
    classic.homeButton =
        onTap(panel.at(theme::backPlace).iconButton("home", "home"), [&classic] { classic.GoBackToStart(); })->object();
    classic.ReqBounceText = panel.at(centerX, theme::topBarY).size(230, 44).title("", "roomTitle");

    const auto code = panel.at(centerX, theme::bottomBarY).pillButton("copyRoomCode");
    // The label and the icon are placed inside the button, so the code's text is part of what the
    // player taps to reveal it. The text starts empty and is reached through LevelScript, which
    // must already be set.
    classic.LevelScript->codeText = Ui::inside(code).text("", "roomCode");
    Ui::inside(code).width(22).tint(theme::dim).icon("content-copy");
    code->onClick.add([&classic] { classic.LevelScript->revealCode(); });
}

void buildRestartPanel(const Ui& ui, MovementScript& classic) {
    const auto card = ui.dialog("classicResult", "");
    classic.RestartPanel = card.root();
    classic.RestartPanel->add<TapGrace>(); // It follows the revive offer, whose button stood where "Play again" does.
    card.emblem("repeat", theme::sky);
    classic.ScoreTextR = card.hero("", "score");

    // The row's root is kept apart from its checkmark and text, so the whole line can be switched
    // without touching its parts.
    const auto codeResult = card.row("codeResult");
    classic.codeR = codeResult.root();
    classic.checkmark = codeResult.tint(theme::mint).icon("check-circle")->object();
    classic.codeTextR = codeResult.heading("");

    const auto best = card.spacing(theme::smallGap).row("best");
    best.width(24).tint(theme::gold).icon("trophy");
    best.caption("Best");
    classic.HightScore = best.tint(theme::gold).heading("0", "highScore");
    classic.nodge = addRecordBar(card);

    // One handler serves both buttons: the first showing and the replay run the same AI() call,
    // and the lambda is copied into each button.
    const auto solve = [&classic] { classic.AI(); };
    classic.AIButton = onTap(card.secondary("showSolution", "Show me how", "auto-fix"), solve)->object();
    classic.AIButtonReplay = onTap(card.secondary("replaySolution", "Watch again", "replay"), solve)->object();
    const auto buttons = card.row();
    onTap(buttons.size(theme::buttonHeight, theme::buttonHeight).iconButton("homeAfterRun", "home"),
          [&classic] { classic.GoBackToStart(); });
    onTap(buttons.primary("playAgain", "Play again", "refresh"), [&classic] { classic.RestartNormal(); });
}

/// A ring that drains around a heart. Returns its fill.
Ref<Image> addReviveRing(const Ui& card) {
    // The box and the ring share this diameter, which keeps the heart in the middle of the ring.
    // The 56 wide icon leaves 36 on either side.
    constexpr float diameter = 128;
    const auto box = card.box("reviveRing", Vec2(diameter));
    box.width(56).tint(theme::coral).icon("heart");
    return box.tint(theme::coral).progressRing("reviveFill", diameter);
}

// This builder only supplies the widgets. The ring's fill goes to reviveImage, and the answer goes
// back through askForRevive or cancelRevive.
void buildReviveOffer(const Ui& ui, MovementScript& classic) {
    const auto card = ui.dialog("reviveOffer", "Second chance?");
    classic.revivePanel = card.root();
    classic.reviveImage = addReviveRing(card);
    card.caption("Watch a short ad to play this room again");
    onTap(card.primary("revive", "Revive", "video"), [&classic] { classic.askForRevive(); });
    onTap(card.link("dismissRevive", "No, thanks"), [&classic] { classic.cancelRevive(); });
}

// The panel with the stake belongs to the HUD, while the two outcomes are dialogs. Winning offers
// another round or the payout; losing has a single way out. Both outcomes leave through the
// script, which holds the prize.
void buildDoubleOrNothing(const Ui& hud, const Ui& dialogs, MovementScript& classic) {
    const auto panel = hud.group("stakePanel");
    classic.prizePanel = panel.root();
    classic.prizePanel->hide();
    classic.prizeText = panel.at(centerX, theme::topBarY).font(theme::titleFont).coins("stake").text;
    classic.x2Text = panel.at(110, theme::topBarY).tint(theme::mint).hero("x2");
    panel.at(centerX, theme::bottomBarY).caption("Double or nothing");

    // It leaves the stake in view, to be seen doubling.
    const auto won = dialogs.popUp("stakeWon", "Doubled!");
    classic.prizeScorePanel = won.root();
    won.emblem("check");
    won.caption("Take the prize, or stake it on a harder room");
    const auto buttons = won.row();
    buttons.secondary("doubleAgain", "Double")->onClick.add([&classic] { classic.continueForDouble(); });
    buttons.primary("claimStake", "Claim")->onClick.add([&classic] { classic.claimPrize(); });

    const auto lost = dialogs.dialog("stakeLost", "Nothing this time");
    classic.prizeLosePanel = lost.root();
    classic.prizeLosePanel->add<TapGrace>(); // It follows the revive offer, as "Continue" takes the place of "Revive".
    lost.emblem("close", theme::coral);
    lost.caption("The stake is gone");
    onTap(lost.primary("leaveStake", "Continue"), [&classic] {
        // The stake is cleared before the return to the collection, so that nothing on the way
        // back can still find a prize to pay.
        classic.prize = 0;
        classic.GoBackToCollection();
    });
}

void buildMultiplyHud(const Ui& hud, MovementScript& classic) {
    const auto panel = hud.group("multiplyGamePanel");
    classic.multiplyGamePanel = panel.root();
    classic.multiplyGamePanel->hide();
    classic.multiplyPrizeText = panel.at(centerX, theme::topBarY).font(theme::titleFont).coins("stake").text;
    // No limit is enforced, so the clock is not shown.
    classic.timerText = panel.at(110, theme::topBarY).text("");
    // The label is made and stored even though it stays inactive, so code that writes the time
    // through timerText has a target.
    classic.timerText->setActive(false);

    const auto outcomes = panel.at(centerX, theme::bottomBarY).row("outcomes");
    // The component sits on the row that holds both words, and is given the two labels and the
    // three colours it works with. "or" is left out, so it keeps its caption colour.
    multiplyPanel& blinker = *outcomes.root()->add<multiplyPanel>();
    blinker.multiplyText = outcomes.heading("Multiply");
    outcomes.caption("or");
    blinker.loseText = outcomes.heading("Lose");
    blinker.greenColor = theme::mint;
    blinker.redColor = theme::coral;
    blinker.whiteColor = theme::ink;
}

// The lost dialog has two states: first the revive offer with its draining ring, then the way back
// alone. The offer is a column of its own so that it can disappear as one piece and let the button
// below move up.
void buildMultiplyResults(const Ui& dialogs, MovementScript& classic) {
    const auto won = dialogs.dialog("multiplyWon", "Multiplied!");
    classic.multiplyScorePanel = won.root();
    won.emblem("check");
    classic.rewardTextScorePanel = won.font(theme::heroFont).coins("prize").text;
    won.primary("claimMultiply", "Claim")->onClick.add([&classic] { classic.GoBackFromScore(); });

    const auto lost = dialogs.dialog("multiplyLost", "So close");
    classic.multiplyLosePanel = lost.root();
    const auto offer = lost.column("offer");
    classic.multiplyReviveButton = offer.root();
    classic.multiplyReviveFill = addReviveRing(offer);
    onTap(offer.primary("reviveMultiply", "Revive", "video"), [&classic] { classic.askForRevive(); });
    // As the offer runs out, the way back moves up into its place.
    TapGrace& grace = *lost.root()->add<TapGrace>();
    // The guard watches the whole column and not just the revive button, because it is the
    // column's disappearance that shifts the layout.
    grace.replaced = offer.root();
    grace.onAppearing = false; // It opens on the offer itself.
    // The label of the new button is kept, so its words can be changed after the dialog is built.
    // As in double or nothing, the prize is zeroed before leaving, though by a different return
    // method.
    classic.multiplyBackText = onTap(lost.secondary("leaveMultiply", "CONTINUE"), [&classic] {
                                   classic.prize = 0;
                                   classic.GoBackToCollectionMultiply();
                               })->label;
}

} // namespace

// Lays out a horizontal scale and returns handles to its parts. With a length of 300, the start
// and end points lie at -150 and 150 around the bar's centre, and the trophy at 178, which is 28
// past the end. The points are empty objects: they mark positions between which the markers can be
// placed.
RecordBar addRecordBar(const Ui& card) {
    constexpr float length = 300;
    const auto box = card.box("recordBar", {length, 72});
    const auto bar = box.box("bar", {length, 72});
    // A marker is an object on the bar whose caption stands 24 above it, so moving the marker
    // carries its caption along. It is created at the centre with no text.
    const auto addMarker = [&](const char* name, Color color) {
        const auto marker = bar.content()->addChild(name);
        Ui(marker).at(0, 24).tint(color).caption("");
        return marker;
    };
    // These initialisers must follow the order in which RecordBar declares its fields, and they
    // run in that order, so the widgets are also created in it.
    return {.root = box.root(),
            .bar = bar.root(),
            .noWifiText = box.caption("No record to compare with")->object(),
            .Trophy = box.at(length / 2 + 28, 0).tint(theme::gold).icon("trophy")->object(),
            .Trophyfill = bar.width(length).tint(theme::gold).progressBar("recordFill"),
            .p1 = addMarker("ownMarker", theme::sky),
            .p2 = addMarker("recordMarker", theme::gold),
            .pstart = bar.content()->addChild("start", {-length / 2, 0, 0}),
            .pend = bar.content()->addChild("end", {length / 2, 0, 0})};
}

Ref<Object> buildClassicMenu(Stage& stage, MovementScript& classic) {
    const auto card = Ui(stage.layer(Layer::Dialog)).dialog("classicMenu", "Classic");
    const Ref<Object> menu = card.root();
    menu->setSiblingIndex(0); // The room code's pop-up opens over it.
    card.emblem("repeat", theme::sky);
    card.dismissButton("closeClassicMenu");
    card.caption("Endless rooms, one more bounce each");
    // The menu is captured by value because the local variable is gone when the button is pressed.
    // The script is captured by reference and must still exist then.
    onTap(card.primary("playClassic", "Play", "play"), [&classic, menu] {
        enterClassicMode(*menu);
        classic.PlayGame();
    });

    GameModeChanger& modes = *GameModeChanger::instance;
    card.secondary("enterRoomCode", "Room code", "key")->onClick.add([&modes] { modes.openCodePopUp(); });
    // The button is looked up at once, while the menu is being built, so the code panel must
    // already contain one named "playRoomCode".
    onTap(modes.codePanel->find("playRoomCode")->get<Button>(), [&classic, &modes, menu] {
        // An unreadable code ends here, before anything has changed: the pop-up stays open with
        // the player's text in it, ready to be corrected.
        if (!ClassicRoom::fromCode(modes.codeInput->text())) return;
        modes.closeCodePopUp();
        enterClassicMode(*menu);
        // The parsed code was only a test and is not handed on; the script is called without it.
        // The input must therefore keep its text while the pop-up closes.
        classic.PlayGameWithCode();
    });
    card.secondary("classicLeaderboard", "Leaderboard", "trophy");
    return menu;
}

// The game panel goes to the HUD layer and the two dialogs to the dialog layer. The order on the
// latter is also the order of creation, with the revive offer after the result.
void buildClassicPanels(Stage& stage, MovementScript& classic) {
    buildGamePanel(Ui(stage.layer(Layer::Hud)), classic);
    buildRestartPanel(Ui(stage.layer(Layer::Dialog)), classic);
    buildReviveOffer(Ui(stage.layer(Layer::Dialog)), classic);
}

void buildStakePanels(Stage& stage, MovementScript& classic) {
    const Ui hud(stage.layer(Layer::Hud));
    const Ui dialogs(stage.layer(Layer::Dialog));
    buildDoubleOrNothing(hud, dialogs, classic);
    buildMultiplyHud(hud, classic);
    buildMultiplyResults(dialogs, classic);
}

} // namespace pinvale::content
