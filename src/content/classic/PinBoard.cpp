/*
 * Builds the daily reward board: a tube in the world with numbered pins, and the captions and
 * prize dialog on the screen. ClassicRewardManager gets the pins, labels, coins and colours, while
 * MovementScript gets the board's root and the dialog whose buttons it answers. Reward amounts are
 * set here, but their labels start empty. The board, the caption and the loading cover begin
 * hidden.
 */
#include "content/classic/ClassicContent.h"
#include "content/kit/Ui.h"
#include "content/shell/ShellTemplates.h"
#include "economy/ClassicRewardManager.h"
#include "play/MovementScript.h"

namespace pinvale::content {
namespace {

// At rest, the counter at the top right clears the highest ring in view, and the next label is out of sight.
constexpr float lowestPin = -3.87f;
// Pins stand at lowestPin plus this times their index, so pin 0 is at -3.87 and pin 2 at -1.17.
constexpr float pinPitch = 1.35f;
constexpr float tubeHalfWidth = 1.1f;

/// A glass tube, open at the bottom, that the pins run through.
void addTube(Ref<Object> board) {
    // The tube starts half a pitch below the lowest pin, at -4.545, and the extra half in its
    // height brings the top to one whole pitch above the last pin. Changing pinCount keeps both
    // margins.
    constexpr float height = pinPitch * (ClassicRewardManager::pinCount + 0.5f);
    const auto tube = board->addChild("tube", {0, lowestPin - pinPitch / 2 + height / 2, 1});
    tube->add<Sprite>(Picture(), Vec2(2 * tubeHalfWidth, height), theme::sky.withAlpha(0.07f));
    for (const float x : {-tubeHalfWidth, tubeHalfWidth}) {
        // The sides have a depth of -1 within the board and the glass has 1, so the pins at 0 run
        // between them.
        tube->addChild("side", {x, 0, -2})->add<Sprite>(Picture(), Vec2(0.14f, height), theme::ink)->cornerRadius = 1;
    }
}

// Appends one entry to each of the four lists. Calls must come in rising order from 0, or an index
// would no longer select a pin with its own label, coin and amount.
void addPin(ClassicRewardManager& board, int index) {
    const float y = lowestPin + pinPitch * static_cast<float>(index);
    const auto pin = board.pins.emplace_back(board.rewardObject->addChild("pin", {0, y, 0}));
    pin->add<Sprite>(Picture(), Vec2(2 * tubeHalfWidth + 0.7f, 0.14f), theme::violet)->cornerRadius = 1;
    pin->addChild("ring", {tubeHalfWidth + 0.58f, 0, 0})->add<Sprite>(Picture::ring(0.36f), Vec2(0.6f), theme::violet);

    const auto label = board.rewardObject->addChild("score", {-2.1f, y, 0});
    board.pinsTexts.push_back(label->add<Text>(std::to_string(index), 0.5f, board.normalTextColor));

    // The coin and its amount share one parent just above the pin, so the prize can be hidden or
    // moved as a unit.
    const auto coin = board.coins.emplace_back(board.rewardObject->addChild("prize", {0, y + 0.42f, 0}));
    coin->addChild("coin", {-0.5f, 0, 0})->add<Sprite>(Picture::art("kit/coin"), Vec2(0.68f));
    board.prizeTexts.push_back(coin->addChild("amount", {0.42f, 0, 0})->add<Text>("", 0.42f, theme::gold, Vec2(1, 0)));
}

void buildCaptions(const Ui& ui, ClassicRewardManager& board) {
    const auto caption = ui.at(theme::centerX, 780).tint(theme::raised).pill("dailyReward");
    caption.tint(theme::gold).icon("gift");
    caption.heading("Daily reward");
    board.dailyText = caption.root()->add<Group>();
    caption.root()->hide();

    const auto cover = ui.group("pinBoardCover");
    board.rewardLoadingPanel = cover.root();
    cover.backdrop();
    addLoadingBalls(cover.root(), screenSize / 2.0f);
    cover.root()->hide();
}

void buildPrizePanel(const Ui& ui, MovementScript& classic) {
    const auto card = ui.dialog("pinPrize", "Daily reward");
    classic.classicPrizePanel = card.root();
    card.emblem("gift", theme::gold);
    card.caption("Each score pulls its own pin, once a day");
    const auto amounts = card.spacing(32).row("amounts");
    classic.classicPrizeText = amounts.font(theme::heroFont).coins("coins").text;
    classic.classicXPText = amounts.accent(theme::gold).tint(theme::raised).counter("xp", "star").text;
    const auto buttons = card.row();
    buttons.secondary("doublePinPrize", "Double", "video")->onClick.add([&classic] { classic.DoubleClassicPrize(); });
    buttons.primary("claimPinPrize", "Claim")->onClick.add([&classic] { classic.ClaimClassicPrize(); });
}

} // namespace

void buildPinBoard(Stage& stage, Ref<Object> world, MovementScript& classic, ClassicRewardManager& board) {
    board.normalTextColor = theme::dim;
    board.activeTextColor = theme::mint;
    // Both scripts refer to the same object, so either of them can show or hide the board. It must
    // be set before pins are added, since addPin attaches to it.
    classic.rewardObject = board.rewardObject = world->addChild("pinBoard");
    board.rewardObject->hide();

    addTube(board.rewardObject);
    for (int pin = 0; pin < ClassicRewardManager::pinCount; ++pin) {
        // Pays 10 more per pin: pin 0 gives 10 and pin 4 gives 50.
        board.rewards[pin] = 10 * (pin + 1);
        addPin(board, pin);
    }
    // The line starts level with pin 0. Its depth of 0.5 puts it behind the pins but in front of
    // the tube's glass.
    board.pushLine = board.rewardObject->addChild("pushLine", {0, lowestPin, 0.5f});
    board.pushLine->add<Sprite>(Picture::glow(), Vec2(4, 0.6f), theme::mint.withAlpha(0.5f));

    buildCaptions(Ui(stage.layer(Layer::Hud)), board);
    buildPrizePanel(Ui(stage.layer(Layer::Dialog)), classic);
}

} // namespace pinvale::content
