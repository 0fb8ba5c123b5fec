/*
 * Builds the shop's pop-up panels and stores their roots, texts, pictures and buttons in the
 * shop's fields. Each builder fills the fields of one panel, and the code here attaches no click
 * handlers, so these fields are the link between a panel and the shop's own logic. Ball panels get
 * an empty holder for a preview, while background panels get a picture of fixed size. The coin
 * warning differs from the rest: it is a pill on the toast layer and starts hidden.
 */
#include "content/cosmetics/Cosmetics.h"
#include "content/kit/Ui.h"

namespace pinvale::content {
namespace {

constexpr Vec2 sceneryPicture{180, 320};

/// Room for a lent preview that is scaled by `zoom`.
Ref<Object> addShowcase(const Dialog& card, float zoom) {
    // The zoom sizes the box and is not applied to the holder, so whoever puts a preview there
    // must scale it. A zoom of 2 gives a side of 6.4 radii around a preview 4 radii wide.
    return card.box("showcase", Vec2(3.2f * previewRadius * zoom)).root()->addChild("holder");
}

Ref<Image> addSceneryPicture(const Dialog& card) {
    return card.image("picture", Picture(), sceneryPicture);
}

void buildPurchasePanel(const Ui& ui, shop& catalogue) {
    // "Ball" is placeholder text; its handle is kept below, so that it can be replaced for each
    // item.
    const Dialog card = ui.dialog("purchasePanel", "Ball");
    catalogue.purchasePanel = card.root();
    catalogue.purchaseNameText = card.titleText;
    catalogue.closePurchaseButton = card.closeButton();
    catalogue.purchaseSkinTransform = addShowcase(card, 2);
    // The large font goes to the price alone: `card` is const and the next line starts from it
    // again.
    catalogue.purchaseCoinsText = card.font(theme::heroFont).coins("price").text;
    catalogue.purchaseButton = card.primary("buy", "Buy", "cart");
}

void buildBackgroundPurchasePanel(const Ui& ui, shop& catalogue) {
    const Dialog card = ui.dialog("purchasePanelBg", "Background");
    catalogue.purchasePanelBg = card.root();
    catalogue.purchaseNameTextBg = card.titleText;
    catalogue.closePurchaseButtonBg = card.closeButton();
    catalogue.purchasePanelBackgroundImage = addSceneryPicture(card);
    catalogue.purchaseCoinsTextBg = card.font(theme::heroFont).coins("price").text;
    catalogue.purchaseButtonBg = card.primary("buy", "Buy", "cart");
}

void buildInfoPanel(const Ui& ui, shop& catalogue) {
    const Dialog card = ui.dialog("skinInfoPanel", "Ball");
    catalogue.skinInfoPanel = card.root();
    catalogue.infoTitleText = card.titleText;
    catalogue.infoSkinTransform = addShowcase(card, 2.5f);
    catalogue.infoDescriptionText = card.text("", "description");
    catalogue.closeInfoPanelBtn = card.secondary("close", "Close");
}

void buildOpacityPanel(const Ui& ui, shop& catalogue) {
    const Dialog card = ui.dialog("opacityPanel", "Background");
    catalogue.opacityPanel = card.root();
    catalogue.opacityPanelNameText = card.titleText;
    catalogue.opacityBgPreview = addSceneryPicture(card);
    // The counter is a child of the picture, so it moves and hides with it.
    catalogue.opacityPanelCounterText = catalogue.opacityBgPreview->object()->addChild("counter")->add<Text>("3", 120);
    card.caption("Slide left to dim it");
    catalogue.opacitySlider = card.slider("opacity");

    const Ui buttons = card.row();
    catalogue.opacityResetButton = buttons.secondary("reset", "Reset");
    catalogue.closeOpacityPanelButton = buttons.primary("done", "Done");
}

void buildBackgroundUnlockedPanel(const Ui& ui, shop& catalogue) {
    // The dialog's own title is empty here. The name is a second title, added after the emblem,
    // and that is the one to fill in.
    const Dialog card = ui.dialog("unlockPanelBg", "");
    card.emblem("lock-open", theme::gold);
    catalogue.unlockPanelBg = card.root();
    catalogue.closeUnlockButtonBg = card.closeButton();
    catalogue.unlockNameTextBg = card.title("", "name");
    catalogue.unlockPanelBackgroundImage = addSceneryPicture(card);
    catalogue.unlockButtonBg = card.primary("useBackground", "Use it");
}

void buildSkinUnlockedPanel(const Ui& ui, shop& catalogue) {
    const Dialog card = ui.dialog("skinUnlockedPanel", "Unlocked!");
    card.emblem("lock-open", theme::gold);
    catalogue.skinUnlockedPanel = card.root();
    // Here the dialog's own title is kept, and the empty caption below the preview takes the
    // changing words.
    catalogue.skinUnlockedTitle = card.titleText;
    catalogue.xButtonUnlocked = card.closeButton();
    catalogue.unlockedSkinTransform = addShowcase(card, 2);
    catalogue.skinUnlockedText = card.caption("");
    catalogue.okButtonUnlocked = card.primary("wearSkin", "Wear it");
}

void buildNotEnoughCoins(const Ui& ui, shop& catalogue) {
    const Ui pill = ui.at(theme::centerX, 830).tint(theme::coral).pill("notEnoughCoins");
    pill.coinIcon();
    pill.tint(theme::nightBottom).text("Not enough coins");
    pill.root()->hide();
    // The shop gets the Group on the pill's root and not the root itself, so the icon and the
    // words can be handled as one.
    catalogue.notEnoughCoinsPopup = pill.root()->add<Group>();
}

} // namespace

void buildShopPanels(Stage& stage, shop& catalogue) {
    const Ui dialogs(stage.layer(Layer::Dialog));
    buildPurchasePanel(dialogs, catalogue);
    buildBackgroundPurchasePanel(dialogs, catalogue);
    buildInfoPanel(dialogs, catalogue);
    buildOpacityPanel(dialogs, catalogue);
    buildBackgroundUnlockedPanel(dialogs, catalogue);
    buildSkinUnlockedPanel(dialogs, catalogue);
    // Built on another layer than the panels, so it does not depend on one of them being open.
    buildNotEnoughCoins(Ui(stage.layer(Layer::Toast)), catalogue);
}

} // namespace pinvale::content
