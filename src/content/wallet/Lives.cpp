/*
 * Shows the lives twice, in a small display on the Hud layer and in a dialog for when they run
 * out. Each has its own number and timer, so the CurrencyManager holds pairs, livesText with
 * livesText2 and timerText with timerText2, and a change has to reach both.
 */
#include "content/wallet/WalletContent.h"
#include "economy/CurrencyManager.h"

namespace pinvale::content {
namespace {

/// A heart with the number of lives on it.
Ref<Text> addHeart(const Ui& place, float side) {
    const Ui heart = place.box("heart", Vec2(side));
    heart.image("picture", Picture::art("wallet/heart"), Vec2(side));
    // All measures follow the side: a heart of 128 gets its number 8 above the centre, in a font
    // of 51.2.
    return heart.at(0, side / 16).size(side * 0.7f, side / 2).font(side * 0.4f).text("", "lives");
}

// In the margin under the home button, clear of the field.
void addLivesDisplay(const Ui& hud, CurrencyManager& wallet) {
    const Ui display = hud.at(46, 826).group("livesDisplay");
    wallet.livesObject = display.root();
    wallet.livesObject->hide();
    // One Group spans heart, number and timer, so they can fade together.
    wallet.livesGroup = wallet.livesObject->add<Group>();
    wallet.livesText = addHeart(display.at(Vec2(0)), 56);
    wallet.timerText = display.at(0, -40).caption("", "nextLife");
}

void addLivesPanel(const Ui& dialogs, CurrencyManager& wallet) {
    const Dialog card = dialogs.dialog("livesPanel", "Out of lives");
    wallet.livesPanel = card.root();
    wallet.closeLivesPanelButton = card.closeButton("closeLives");
    wallet.livesText2 = addHeart(card, 128);

    const Ui wait = card.spacing(theme::smallGap).row("wait");
    wait.text("Next life in");
    wallet.timerText2 = wait.tint(theme::gold).text("", "nextLife");
    card.caption("Or watch an ad and play on now");
    wallet.livesAdButton = card.primary("watchForLives", "+", "play-circle");
    // The label is stored apart from the button, so its text can change while the heart stays.
    wallet.adButtonText = wallet.livesAdButton->label;
    Ui::inside(wallet.livesAdButton).image("heart", Picture::art("wallet/heart"), Vec2(theme::iconSize));
}

} // namespace

void buildLives(Stage& stage, CurrencyManager& wallet) {
    addLivesDisplay(Ui(stage.layer(Layer::Hud)), wallet);
    addLivesPanel(Ui(stage.layer(Layer::Dialog)), wallet);
}

} // namespace pinvale::content
