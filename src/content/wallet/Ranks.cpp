/*
 * Builds what shows a player's rank: the thrones with their promotion flight, the star bar, the
 * panel that explains the ranks, and the dressing for the leaderboards. One table of ranks drives
 * all of it, and its index links the arrays kept in the CurrencyManager. buildRanks needs the
 * start screen, its StartPanel and the shop's throneBall to exist already, since it hangs its
 * parts in the screen's slots and moves the ball into the seat.
 */
#include "content/shell/StartScreen.h"
#include "content/wallet/WalletContent.h"
#include "economy/CurrencyManager.h"
#include "economy/RewardFlight.h"
#include "economy/shop.h"
#include "platform/core/Strings.h"
#include "shell/StartPanel.h"
#include "shell/UIManager.h"

namespace pinvale::content {
namespace {

// The name is also a key: in lower case it picks the throne's drawings, as in
// "thrones/iron-front", and it ends a leaderboard ID, as in "RankIron". A new wording therefore
// needs matching drawings and IDs.
struct Rank {
    const char* name;
    Color color;
};

// The weights add up to 1, so a mix lies between its two sources.
constexpr Color platinum = theme::ink * 0.7f + theme::mint * 0.3f;
constexpr Color moonlight = theme::ink * 0.6f + theme::violet * 0.4f;

// From lowest to highest. The position is the rank's index in the wallet's arrays filled below, so
// reordering shifts them all.
constexpr CurrencyManager::PerRank<Rank> ranks{{{"Rookie", theme::violet},
                                                {"Iron", theme::dim},
                                                {"Bronze", theme::bronze},
                                                {"Silver", theme::silver},
                                                {"Gold", theme::gold},
                                                {"Platinum", platinum},
                                                {"Diamond", theme::sky}}};

constexpr float ballRadius = 19;  ///< Pixels, on the start screen.
constexpr float starSide = 0.75f; ///< Before the scale of the bar's marker, or of a flight.

// Thrones

enum class Side { Back, Front };

// The drawings are 120 × 160, with a ball of radius 22 at (60, 92).
Ref<Sprite> addThroneArt(Ref<Object> object, const std::string& name) {
    // Measuring in ball radii leaves the size to the parent's scale: under a seat scaled by 19 the
    // throne is 120 / 22 × 19, about 104 pixels wide.
    constexpr float radius = 22;
    const auto sprite = object->add<Sprite>(Picture::art("thrones/" + name), Vec2(120, 160) / radius);
    // The drawing's middle is 80 from the top and the ball's is 92, so raising the picture by 12
    // puts the ball's place at the origin.
    sprite->offset.y = 12 / radius;
    return sprite;
}

// The back carries the front as well, so that the throne is whole under a ball that hovers.
Ref<Object> addThrone(Ref<Object> parent, const Rank& rank, Side side, bool haunted) {
    const std::string name = toLower(rank.name);
    const auto throne = parent->addChild(name + (side == Side::Back ? "Throne" : "ThroneFront"));
    // The tint falls on the rank's own drawings. The haunted pieces keep their colours and enclose
    // the others, one added before them and one after.
    const Color light = haunted ? moonlight : untinted;
    if (side == Side::Back) {
        if (haunted) addThroneArt(throne, "haunted");
        addThroneArt(throne, name)->color = light;
    }
    addThroneArt(throne, name + "-front")->color = light;
    if (haunted) addThroneArt(throne, "haunted-front");
    return throne;
}

void addThrones(Ref<Object> seat, Side side, CurrencyManager::PerRank<Ref<Object>>& plain,
                CurrencyManager::PerRank<Ref<Object>>& haunted) {
    // Both sets are built in full and hidden, so a change of rank comes down to showing another
    // entry.
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        plain[i] = addThrone(seat, ranks[i], side, false);
        haunted[i] = addThrone(seat, ranks[i], side, true);
        plain[i]->hide();
        haunted[i]->hide();
    }
}

// The old throne rattles, rises to the middle of the screen, whirls, and slams home. The dust hides the exchange.
AnimationClip promotion() {
    // The rattle lasts until 1 s, the rise until 2, the stay aloft until 3.6 and the fall until 4.
    constexpr float rise = 1, high = 2, drop = 3.6f, home = 4;
    // Counted from the throne slot at (66, 686), this leads to (270, 510), so moving the slot
    // calls for a new value.
    constexpr Vec2 stageCenter{204, -176};
    const auto travel = [](float rest, float peak) {
        // The first key holds the resting value until the rattle is over.
        return std::vector<Keyframe>{{rise, rest}, {high, peak}, {drop, peak}, {home, rest, Ease::Linear}};
    };
    std::vector<Keyframe> rattle{{0, 0}};
    // The swings alternate and grow, from -0.6 degrees at i = 1 to -6.6 at i = 11.
    for (int i = 1; i < 12; ++i) rattle.push_back({rise * i / 12, (i % 2 == 0 ? 0.6f : -0.6f) * i});
    // Upright from 1 to 2.6 s, then two full turns by 3.6; -720 looks the same as 0, so the fall
    // begins upright.
    rattle.insert(rattle.end(), {{rise, 0}, {high + 0.6f, 0}, {drop, -720}});

    return {.name = "promotion",
            .duration = home,
            .tracks = {{"", animate::x, travel(0, stageCenter.x)},
                       {"", animate::y, travel(0, stageCenter.y)},
                       {"", animate::scale, travel(1, 2.6f)},
                       {"", animate::angle, rattle}},
            .cues = {{home, [](Object&) { CurrencyManager::Instance->EndThroneAnimation(); }}}};
}

Ref<Object> addDust(Ref<Object> slot) {
    constexpr float life = 0.8f;
    const auto dust = slot->addChild("dust", {0, -16, 0});
    dust->hide();
    dust->add<Sprite>(Picture::art("thrones/dust"), Vec2(180, 135));
    // The cue hides the cloud when the clip ends, so whoever shows it need not time its end.
    dust->add<Animator>(
        std::vector<AnimationClip>{{.name = "settle",
                                    .duration = life,
                                    .tracks = {{"", animate::scale, {{0, 0.8f}, {life, 1.4f, Ease::Out}}},
                                               {"", animate::alpha, {{0.1f, 1}, {life, 0}}}},
                                    .cues = {{life, [](Object& cloud) { cloud.hide(); }}}}});
    return dust;
}

void addThroneStage(Ref<Object> slot, CurrencyManager& wallet) {
    // Cancels the slot's own position, so the light is centred on the screen although it is a
    // child of the slot.
    const auto spotlight = slot->addChild("spotlight", Vec3(screenSize / 2.0f - Vec2(slot->position()), 0));
    wallet.spotlightRenderer = spotlight->add<Sprite>(Picture::art("thrones/spotlight"), screenSize, transparent);
    spotlight->hide();

    const auto flier = slot->addChild("throne");
    wallet.throneAnimator = flier->add<Animator>(std::vector{promotion()});
    // Kept off so that building the screen does not set off the promotion and its closing cue.
    wallet.throneAnimator->setEnabled(false);

    // The clip writes the position, scale and angle of the flier itself, so the lasting offset and
    // the scale by ball radius need an object of their own.
    const auto seat = flier->addChild("seat", {0, 4, 0});
    seat->setLocalScale(ballRadius);
    addThrones(seat, Side::Back, wallet.thrones, wallet.thronesHalloween);
    // Placed between the two calls, so that the ball comes after the backs and before the fronts
    // among the seat's children.
    shop::Instance->throneBall->setParent(seat, Keep::LocalPose);
    addThrones(seat, Side::Front, wallet.throneLayers, wallet.throneLayersHalloween);
    // A child of the slot, not of the flier, so the dust stays at the throne's home while the
    // throne travels.
    wallet.dust = addDust(slot);
}

// The bar

Ref<Object> makeFlyingStar() {
    const auto star = Object::create("flyingStar");
    // A star starts out twice as large as the marker at the bar.
    star->setLocalScale(2 * CurrencyManager::starEndScale);
    star->add<Sprite>(Picture::art("shell/star"), Vec2(starSide));
    star->add<Star>();
    return star;
}

void addXpBar(const Ui& slot, CurrencyManager& wallet) {
    // Around the slot's centre the bar reaches from -110 to 66, with the star at -128 and the
    // rank's name at 76.
    constexpr float barY = 8, barX = -22, barWidth = 176;
    wallet.xpProgressBar = slot.at(barX, barY).width(barWidth).tint(theme::gold).progressBar("xpBar");
    const Ui figures = slot.at(barX, barY - 22).spacing(6).row("figures");
    wallet.xpText = figures.tint(theme::ink).caption("", "xp");
    figures.caption("/");
    wallet.xpGoalText = figures.caption("", "xpGoal");

    wallet.starEndTransform = slot.root()->addChild("xpStar", {barX - barWidth / 2 - 18, barY, 0});
    wallet.starEndTransform->add<Sprite>(Picture::art("shell/star"), Vec2(starSide));
    wallet.starEndTransform->setLocalScale(CurrencyManager::starEndScale);
    wallet.starSpawnTransform = slot.root()->addChild("starSpawn", {0, -260, 0});
    wallet.starPrefab = makeFlyingStar;

    // The names share one spot; the wallet keeps the object of each, so that they can be shown
    // singly.
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        wallet.rankNames[i] =
            slot.at(barX + barWidth / 2 + 10, barY).left().tint(ranks[i].color).caption(ranks[i].name)->object();
    }
    wallet.openStarsPanelButton = slot.at(Vec2(0)).hotspot("stars", {300, theme::minTarget});
}

void addStarsPanel(const Ui& dialogs, CurrencyManager& wallet) {
    const Dialog card = dialogs.dialog("starsPanel", "Stars and ranks");
    wallet.starsPanel = card.root();
    card.emblem("star", theme::gold);
    card.caption("Prizes earn you stars. Every new rank brings a finer throne and a background of its own.");

    const Ui ladder = card.spacing(theme::smallGap).grid("ladder", 3, 140);
    // The lowest rank is left out, which leaves six steps.
    for (const Rank& rank : std::span(ranks).subspan(1)) {
        const Ui step = ladder.box("step", {112, 140});
        const auto throne = addThrone(step.root(), rank, Side::Back, false);
        // At 15 pixels a radius the drawing is about 82 by 109, which fits the step of 112 by 140.
        throne->setLocalScale(15);
        throne->setLocalPosition(Vec2(0, 4));
        step.at(0, -56).tint(rank.color).caption(rank.name);
    }
    wallet.closeStarsPanelButton = card.primary("closeStars", "Got it");
}

// The boards' panels take the titles and the frames.
void addBoardDressing(Ref<Object> holder, CurrencyManager& wallet) {
    const Ui titles = Ui(holder).at(Vec2(0)).group("rankTitles");
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        const Rank& rank = ranks[i];
        wallet.rankLeaderboardTitles[i] = titles.tint(rank.color).title(fmt::format("{} league", rank.name))->object();
        wallet.leaderboardSprites[i] = Picture::gradient(rank.color, theme::raised);
        // The lowest rank is given no ID, so its entry stays as it was.
        if (i > 0) wallet.rankLeaderboardIDs[i] = fmt::format("Rank{}", rank.name);
    }
}

} // namespace

void buildRanks(Stage& stage, CurrencyManager& wallet) {
    wallet.worldCanvas = UIManager::instance->startPanel->rankObject;
    wallet.worldCanvas->moveToFront(); // The throne flies over the buttons.

    addXpBar(startSlot("rankSlot"), wallet);
    const Ui rank(wallet.worldCanvas);
    wallet.ranksButton =
        rank.at(screenSize.x - theme::backPlace.x, 682).accent(theme::gold).iconButton("ranks", "poll");
    const auto throneSlot = startSlot("throneSlot").root();
    // Raised after the bar and the ranks button are in place, so the throne passes over these as
    // well.
    throneSlot->moveToFront();
    addThroneStage(throneSlot, wallet);
    addStarsPanel(Ui(stage.layer(Layer::Dialog)), wallet);

    // A hidden holder gives the titles a parent until the boards take them.
    const auto unplaced = wallet.object()->addChild("boardDressing");
    unplaced->hide();
    addBoardDressing(unplaced, wallet);
}

} // namespace pinvale::content
