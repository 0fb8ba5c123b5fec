/*
 * Draws a shop tile from the state of its item and passes clicks on to the item or to the shop's
 * shared panels. setButton is the full redraw: it first lets a finished achievement unlock itself,
 * then chooses between progress bar, price and selection word. The info panel borrows the item's
 * preview, which closing it gives back.
 */
#include "economy/shopUIElement.h"

#include "economy/Achievements.h"
#include "economy/background.h"
#include "economy/shop.h"
#include "shell/ClickBinding.h"

namespace pinvale {
namespace {

constexpr float infoPreviewScale = 2.5f;

} // namespace

void shopUIElement::onWake() {
    bindClick(*selectSkinButton, [this] { skin->SelectSkin(false); });
    if (infoButton) bindClick(*infoButton, [this] { openInfoPanel(); });
}

void shopUIElement::setButton() {
    // Comes first because updateSlider may unlock the item. The state is read again below, so the
    // tile shows the result at once.
    if (skin->achievement && !skin->unlocked) updateSlider();

    nameText->text = skin->skinName;
    halloweenTag->setActive(skin->halloweenCollection);
    showItem();

    const bool toBeWon = skin->achievement && !skin->unlocked;
    progress->setActive(toBeWon);
    achievementSkinText->text = skin->achievementShortText;
    selectSkinButton->setActive(!toBeWon);

    // A locked item without a price keeps the word on its button instead of showing a price of 0.
    const bool forSale = !skin->unlocked && skin->price > 0;
    showChoice(skin->unlocked && skin->isInUse());
    selectSkinText->setActive(!forSale);
    coinGameobject->setActive(forSale);
    coinsText->text = shop::GetCoinsText(skin->price);
    // Comes after showChoice, which has already painted the button as if the item were unlocked.
    if (!skin->unlocked) selectSkinButton->face->color = shop::Instance->lockedColor;
}

void shopUIElement::showChoice(bool chosen) {
    selectSkinButton->face->color = chosen ? shop::Instance->selectedColor : shop::Instance->unlockedColor;
    selectSkinText->text = choiceWord(chosen);
}

void shopUIElement::showItem() {
    skin->housePreview();
}

void shopUIElement::fillSlider() {
    // An item without a progress value gets an empty bar.
    slider->fillAmount = achievementProgress(skin->itemID).value_or(0);
}

void shopUIElement::updateSlider() {
    fillSlider();
    if (slider->fillAmount >= 1) skin->unlockSkin(true);
}

void shopUIElement::openInfoPanel() {
    shop& catalogue = *shop::Instance;
    catalogue.skinInfoPanel->show();
    catalogue.infoTitleText->text = skin->skinName;
    catalogue.infoDescriptionText->text =
        "How to get it:  " + skin->howToGetIt + "\n\nSkin Idea:  " + skin->ideaCredits;
    // All tiles share this one button, so each opening binds it to the tile whose preview is on
    // loan.
    bindClick(*catalogue.closeInfoPanelBtn, [this] { closeInfoPanel(); });
    skin->lendPreview(catalogue.infoSkinTransform, infoPreviewScale);
}

void shopUIElement::closeInfoPanel() {
    shop::Instance->skinInfoPanel->hide();
    skin->reclaimPreview();
}

void ShopUIBgElement::onWake() {
    shopUIElement::onWake();
    bindClick(*settingsButton, [this] { OpenOpacityPanel(); });
}

void ShopUIBgElement::showItem() {
    const background& item = *skin.as<background>();
    skinImage->picture = item.backgroundPreview;
    creatorNameText->text = item.creatorName;
    creatorNameText->setActive(!item.creatorName.empty());
}

void ShopUIBgElement::OpenOpacityPanel() {
    shop::Instance->OpenOpacityPanel(skin.as<background>());
}

} // namespace pinvale
