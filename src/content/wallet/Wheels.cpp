/*
 * Builds the objects of the daily wheel and of the collection's wheel and hands them to a
 * SpinningWheel, which keeps references to them. Both go through buildWheelScreen, which lays out
 * the sky, the wheel, the texts and the buttons, and returns the canvas for extras. The daily
 * wheel adds a coin counter there, while the collection's wheel gets its list of rewards here.
 */
#include "content/cosmetics/Cosmetics.h"
#include "content/wallet/WalletContent.h"
#include "economy/CurrencyManager.h"
#include "economy/SpinningWheel.h"
#include "economy/WheelField.h"

namespace pinvale::content {
namespace {

constexpr Vec2 wheelCenter{theme::centerX, 500};
constexpr float sectorRadius = 208;

Ref<Object> makeSector() {
    const auto sector = Object::create("sector");
    const auto field = sector->add<WheelField>();
    field->image = sector->add<Image>(Picture::disc(), Vec2(2 * sectorRadius));
    field->image->fill = Fill::Clockwise;
    field->image->fillOrigin = 270;

    // Shifted by half its own size, so that it runs from the hub to the edge: with a radius of 208
    // its middle lies at -104, and it spans 0 to -208.
    sector->addChild("spoke", {-2, -sectorRadius / 2, 0})->add<Sprite>(Picture(), Vec2(4, sectorRadius), theme::panel);

    // Sits on the hub with the icon and the amount as children, so turning it swings both around
    // the wheel at their distances of 162 and 112.
    field->centar = sector->addChild("label");
    field->icon = field->centar->addChild("icon", {0, 162, 0})->add<Image>(Picture(), Vec2(48));
    field->text = field->centar->addChild("amount", {0, 112, 0})->add<Text>("", 28, untinted, Vec2(80, 36));

    // Hangs from the same pivot and has its own icon and text, so it can take the place of the
    // icon and the amount as one object and still turn with the sector.
    field->emptyMark = field->centar->addChild("tryAgain");
    field->emptyMark->addChild("icon", {0, 162, 0})->add<Image>(Picture::art("wallet/try-again"), Vec2(48));
    field->emptyText =
        field->emptyMark->addChild("label", {0, 108, 0})->add<Text>("Try\nagain", 20, untinted, Vec2(80, 52));
    return sector;
}

void addSky(const Screen& screen, SpinningWheel& wheel) {
    constexpr float secondsPerTurn = 60;
    const auto sky = screen.night->object();
    // wheelCenter counts from the canvas's corner, but a child of the sky is placed from the
    // middle of the screen. Taking off half the screen puts the rays' centre behind the hub.
    wheel.normalBackground = sky->addChild("rays", Vec3(wheelCenter - screenSize / 2.0f, 0));
    wheel.normalBackground->add<Sprite>(Picture::art("wallet/sunburst"), Vec2(1000));
    // The angle falls from 360 to 0 in 60 seconds, 6 degrees a second. Both ends look the same and
    // the pace is linear, so the loop shows no jump.
    wheel.normalBackground->add<Animator>(std::vector<AnimationClip>{
        {"turn", secondsPerTurn, true, {{"", animate::angle, {{0, 360}, {secondsPerTurn, 0, Ease::Linear}}}}}});
    wheel.halloweenBackground = sky->addChild("haunted");
    wheel.halloweenBackground->add<Sprite>(Picture::art("backgrounds/haunted"), screenSize, theme::dim);
    addHauntedDecorations(wheel.halloweenBackground, 1, theme::dim);
}

void addWheel(const Ui& canvas, SpinningWheel& wheel) {
    const Ui frame = canvas.at(wheelCenter).group("wheel");
    // Only the sectors hang from this object. The rim, the skull and the pointer are its siblings
    // and stay still when it turns.
    wheel.wheelTransform = frame.root()->addChild("sectors");
    wheel.wheelFieldPrefab = makeSector;
    frame.image("rim", Picture::art("wallet/wheel-rim"), Vec2(480));
    wheel.skull = frame.image("skull", Picture::art("wallet/skull"), Vec2(92))->object();
    wheel.skull->tag = theme::decorationTag;
    frame.at(0, 228).image("pointer", Picture::art("wallet/wheel-pointer"), {56, 72});

    wheel.coinSprite = Picture::art("kit/coin");
    wheel.speedrunSecondsSprite = Picture::art("wallet/stopwatch");
    wheel.streakFreezeSprite = Picture::art("wallet/freeze");
}

/// Returns the place for what else stands on the screen.
Ui buildWheelScreen(const Ui& layer, SpinningWheel& wheel, Ui::Name name, Ui::Words title, Ui::Words invitation) {
    const Screen screen = layer.screen(name, title, "close");
    wheel.wheelPanel = screen.root();
    wheel.closeButton = screen.back;
    wheel.closeButton->object()->name = "closeWheel";
    addSky(screen, wheel);
    addWheel(screen.canvas, wheel);

    const Ui headline = screen.canvas.at(theme::centerX, 832).size(theme::contentWidth, 56);
    wheel.dailyText = headline.heading(invitation, "invitation");
    wheel.resultText = headline.tint(theme::gold).hero("", "result");
    // Shares its place with the invitation, so the two would overlap if both were shown.
    wheel.resultText->setActive(false);
    // Between the result and the wheel's pointer.
    wheel.prizeText = screen.canvas.at(theme::centerX, 788).size(theme::contentWidth, 32).heading("", "prize");
    wheel.prizeText->setActive(false);

    const Ui buttons = screen.canvas.at(theme::centerX, 140).width(theme::dialogWidth).column("buttons");
    wheel.spinButton = buttons.height(92).font(theme::heroFont).primary("spin", "Spin");
    wheel.continueButton = buttons.primary("continueWheel", "Continue");
    wheel.spinAgainButton = buttons.secondary("spinAgain", "Spin again", "play-circle");
    return screen.canvas;
}

} // namespace

// Under the dialogs, as a skin that it grants opens one.
void buildDailyWheel(Stage& stage, SpinningWheel& wheel, CurrencyManager& wallet) {
    wheel.dailySpin = true;
    const Ui canvas =
        buildWheelScreen(Ui(stage.layer(Layer::Counter)), wheel, "dailyWheel", "Daily spin", "A free spin every day");
    const Counter counter = canvas.at(theme::coinPlace).coinCounter("wheelCoinCounter");
    // The wallet's showCoins writes to this text without a check, and does so from onStart on, so
    // the counter has to be built before the manager starts.
    wallet.coinsText = counter.text;
    wallet.startMenuCoinTransform = counter.icon->object();
}

void buildCollectionWheel(Stage& stage, SpinningWheel& wheel) {
    buildWheelScreen(Ui(stage.layer(Layer::Dialog)), wheel, "collectionWheel", "Bonus spin",
                     "Collection complete! Win a new ball too");

    // Every sector pays the bonus. A device's first spin ends on the fourth.
    constexpr std::array colors{theme::raised, theme::sky,  theme::raised, theme::violet,
                                theme::raised, theme::mint, theme::raised, theme::coral};
    // The remainder is 3 for i = 3 and i = 7, so the fourth and eighth sectors, violet and coral,
    // carry a ball and face each other. The entries are appended, so a second call would double
    // the sectors.
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const auto type = i % 4 == 3 ? WheelRewardType::misteryBall : WheelRewardType::coins;
        wheel.wheelSettings.rewards.push_back({.type = type, .name = "", .color = colors[i], .size = 1});
    }
}

} // namespace pinvale::content
