/*
 * Builds the coin counter, the bonus bar and the coin shop, and stores their live parts in the
 * CurrencyManager. No balance is read here: the texts for amounts start empty or at "0", or are
 * left to the kit, and the stored handles are the way to fill them later.
 */
#include "content/wallet/WalletContent.h"
#include "economy/CurrencyManager.h"
#include "economy/RewardFlight.h"
#include "shell/GameStarter.h"

namespace pinvale::content {
namespace {

// The picture is enlarged by the inverse of landedScale, so a coin scaled to landedScale measures
// 28 pixels.
Ref<Object> makeFlyingCoin() {
    constexpr float landedSide = 28; // That of a counter's icon.
    const auto flier = Object::create("flyingCoin");
    flier->add<Sprite>(Picture::art("kit/coin"), Vec2(landedSide / coin::landedScale));
    flier->add<coin>();
    return flier;
}

// It stands upright in the rail left of the field, so that it hides neither the field nor the top bar.
void addBonusBar(const Ui& layer, CurrencyManager& wallet) {
    constexpr float railX = 42;
    constexpr float upright = 90; // Degrees: the bar fills upwards and the name reads from the bottom.
    constexpr float barLength = 150;
    constexpr float nameLength = 170;
    const Ui bar = layer.at(railX, 560).width(56).spacing(10).card("bonusBar");
    // The group sits on the card's root, so one alpha governs the bar with all its parts.
    wallet.bonusCanvas = bar.root()->add<Group>();
    wallet.bonusCanvas->alpha = 0;

    // The scale goes on the icon inside a slot of fixed size, so the slot still claims 32 pixels
    // in the column.
    wallet.bonusCoinTransform = bar.box("iconSlot", Vec2(32)).width(44).coinIcon()->object();
    wallet.bonusCoinTransform->setLocalScale(CurrencyManager::bonusIconScale);
    wallet.bonusCoinsText = bar.tint(theme::gold).text("", "bonus");
    // The slot has the turned bar's shape, 12 by 150, while the bar is built lying down, 150 wide,
    // and then turned. The angle goes on the fill's parent, so that what surrounds the fill turns
    // with it.
    const Ui fillSlot = bar.box("fillSlot", {12, barLength});
    wallet.bonusCoinsFill = fillSlot.width(barLength).tint(theme::gold).progressBar("bonusProgress");
    wallet.bonusCoinsFill->object()->parent()->setLocalAngle(upright);
    // The same exchange of sides: a caption of 170 by 22 stands in a slot 24 wide and 170 high.
    const Ui nameSlot = bar.box("nameSlot", {24, nameLength});
    wallet.bonusPopupCollectionNameText = nameSlot.size(nameLength, 22).caption("", "collectionName");
    wallet.bonusPopupCollectionNameText->object()->setLocalAngle(upright);
}

// Gives back the amount, not the cell, because the amount is what the wallet has to change.
Ref<Text> addBalance(const Ui& row, Ui::Name name, Picture picture, Color tint, Ui::Words caption) {
    const Ui cell = row.width(112).spacing(2).column(name);
    const Ui line = cell.spacing(theme::smallGap).row();
    line.tint(tint).image("icon", std::move(picture), Vec2(24));
    cell.caption(caption);
    return line.text("0", "amount");
}

} // namespace

void buildCoinCounter(Stage& stage, CurrencyManager& wallet) {
    const Ui layer(stage.layer(Layer::Counter));
    const Counter counter = layer.at(theme::coinPlace).coinCounter("coinCounter");
    counter.root->hide();
    GameStarter::instance->coinObject = counter.root;
    wallet.coinsTextGame = counter.text;
    wallet.coinTransform = counter.icon->object();
    // Starts the list of coin buttons afresh, so any further button must be appended after this
    // call.
    wallet.coinButtons = {Ui(counter.root).at(Vec2(0)).hotspot("coins", {124, theme::minTarget})};
    // A function rather than an object: each call makes a new coin without a parent, which the
    // caller must place.
    wallet.coinPrefab = makeFlyingCoin;
    // Shares the counter's layer but does not hang under its root, so hiding the counter leaves
    // the bar alone.
    addBonusBar(layer, wallet);
}

void buildCoinShop(const Ui& dialogs, CurrencyManager& wallet) {
    const Dialog card = dialogs.dialog("coinShop", "Get coins");
    wallet.coinsShopPanel = card.root();
    wallet.closeCoinsShopButton = card.closeButton("closeCoinShop");
    card.image("hoard", Picture::art("wallet/hoard"), {200, 125});
    wallet.watchForCoinsTextLong = card.text("", "offer");

    wallet.watchForCoinsButton = card.primary("watchForCoins", "Watch", "play-circle");
    const Ui face = Ui::inside(wallet.watchForCoinsButton);
    wallet.watchForCoinsTextShort = face.tint(theme::nightBottom).coins("reward").text;
    wallet.coinsButtonActiveColor = theme::mint;
    wallet.coinsButtonInactiveColor = theme::dim;

    const Ui allowance = card.spacing(theme::smallGap).row("allowance");
    allowance.caption("Ads left today:");
    wallet.watchCountText = allowance.text("", "adsLeft");

    card.divider();
    const Ui balance = card.row("balance");
    balance.caption("You have");
    // A second view of the balance that coinsTextGame shows in the counter, so a change has to
    // reach both.
    wallet.shopCoinsText = balance.coins("coinBalance").text;
    const Ui others = card.spacing(theme::smallGap).row("otherBalances");
    // As with coinButtons, the braced members are lists, and assigning replaces the whole list. A
    // builder that shows the same balance elsewhere must run later and append.
    wallet.streakFreezeTexts = {addBalance(others, "freezes", Picture::art("wallet/freeze"), untinted, "Freezes")};
    wallet.CreatorPointsText = addBalance(others, "creatorPoints", Picture::icon("pencil"), theme::gold, "Creator pts");
    wallet.speedrunSecondsTexts = {addBalance(others, "seconds", Picture::icon("timer"), theme::mint, "Seconds")};
    wallet.positiveTextColor = theme::mint;
}

} // namespace pinvale::content
