/*
 * Builds the dialogs of a private room: its creation, the wait for players, the question before
 * leaving, and the results. Texts, rings and indicators are handed to the ChallangeManager, and
 * the buttons call back into it. The lambdas hold the manager by reference, so it has to outlive
 * the dialogs. All of them share one layer, where a dialog built later opens over an earlier one.
 */
#include "competitions/ChallangeManager.h"
#include "content/boards/ScoreRow.h"
#include "content/play/PlayContent.h"
#include "content/rooms/RoomsContent.h"
#include "play/Movement2.h"

namespace pinvale::content {
namespace {

using BackEnd::ChallangeManager;

// Turns a stepper into a setting: the left arrow calls `step` with -1 and the right one with 1. A
// tap on the right arrow of the entry fee thus becomes changeAmount(1). The value starts as an
// empty text, which is returned so that the manager can fill it.
Ref<Text> addChoice(const Ui& card, const char* name, const char* caption, std::function<void(int)> step) {
    card.caption(caption);
    const Stepper stepper = card.stepper(name, "", "chevron-left", "chevron-right");
    onTap(stepper.down, [step] { step(-1); });
    onTap(stepper.up, [step] { step(1); });
    return stepper.value;
}

void buildCreatePanel(const Ui& layer, ChallangeManager& rooms) {
    const auto card = layer.dialog("createRoomPanel", "New room");
    rooms.createRoomPanel = card.root();
    onTap(card.closeButton("closeNewRoom"), [&rooms] { rooms.CloseCreateRoomPanel(); });
    rooms.amountSettingsText = addChoice(card, "fee", "Entry fee", [&rooms](int dir) { rooms.changeAmount(dir); });
    rooms.maxPlayersText = addChoice(card, "players", "Players", [&rooms](int dir) { rooms.IncreaseMaxPlayers(dir); });
    // The direction is ignored, so either arrow moves on to the next reward style.
    rooms.rewardStyleText =
        addChoice(card, "rewards", "The pot goes to", [&rooms](int) { rooms.IncreaseRewardStyle(1); });

    rooms.createRoomButton = card.primary("createRoom", "Create");
    rooms.createTextObject = rooms.createRoomButton->label->object();
    // The spinner is built inside the button, next to its label. The manager holds both, so it can
    // swap one for the other while a room is being created.
    rooms.createLoadingObject = Ui::inside(rooms.createRoomButton).tint(theme::nightBottom).spinner();
    rooms.createLoadingObject->hide();
}

// Returns only the text of the coins, since the place and the trophy stay the same for every room.
Ref<Text> addReward(const Ui& card, const char* place, Color color) {
    const auto line = card.row("reward");
    line.tint(color).icon("trophy");
    line.grow().text(place);
    return line.coins("share").text;
}

void buildWaitingRoom(const Ui& layer, ChallangeManager& rooms) {
    constexpr float ringSize = 144;
    const auto card = layer.dialog("roomPanel", "Waiting for players");
    rooms.roomPanel = card.root();
    const auto ring = card.box("countdown", Vec2(ringSize));
    rooms.startingFill = ring.progressRing("startingFill", ringSize);
    rooms.roomPlayersText = ring.hero("", "players");
    card.caption("Friends find this room by the host's name");
    rooms.firstReward = addReward(card, "1st", theme::gold);
    rooms.secondReward = addReward(card, "2nd", theme::silver);
    rooms.thirdReward = addReward(card, "3rd", theme::bronze);
    // Nothing is left yet: this opens the question below, and only its "Leave" button calls
    // QuitGame.
    onTap(card.secondary("quitRoom", "Leave"), [&rooms] { rooms.quitRoomPanel->show(); });

    const auto question = layer.dialog("quitRoomPanel", "Leave the room?");
    rooms.quitRoomPanel = question.root();
    question.emblem("alert", theme::coral);
    question.caption("Your entry fee stays in the pot");
    const auto answers = question.row();
    onTap(answers.secondary("stayInRoom", "Stay"), [&rooms] { rooms.quitRoomPanel->hide(); });
    onTap(answers.danger("leaveRoom", "Leave"), [&rooms] { rooms.QuitGame(); });
}

void buildResults(const Ui& layer, ChallangeManager& rooms) {
    const auto card = layer.width(theme::contentWidth).dialog("roomResults", "Results");
    rooms.leaderboardPanel = card.root();
    card.emblem("flag-checkered", theme::gold);
    rooms.randomPrizeObject = card.tint(theme::gold).caption("Nobody solved it, so chance set the order")->object();
    rooms.leaderboardContent = card.height(300).scrollList("results").content();
    // This is a function and not a finished object, so each call can make a fresh row for the
    // list.
    rooms.scoreFieldPrefab = makeScoreRow;
    // Movement2 is looked up at the tap, so the rooms can be built before the play field. The
    // results close by the same call that quits a race early.
    onTap(card.primary("closeResults", "Continue"), [] { Movement2::instance->QuitChallange(); });

    // It covers the way out, since leaving before the first results would forfeit the prize.
    const auto wait = Ui(card.root()).group("resultsWait");
    // The manager holds the whole cover, so hiding this one object uncovers the results and the
    // "Continue" button together.
    rooms.loadingObject = wait.root();
    wait.backdrop();
    rooms.loadingFill = wait.at(screenSize / 2.0f).progressRing("resultsFill", 128);
    wait.at(theme::centerX, 368).caption("Waiting for the other players");
}

} // namespace

void buildRoomPanels(const Ui& layer, ChallangeManager& rooms) {
    buildCreatePanel(layer, rooms);
    buildWaitingRoom(layer, rooms);
    buildResults(layer, rooms);
}

} // namespace pinvale::content
