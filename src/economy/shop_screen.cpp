/*
 * Runs the shop's screen: tabs and tiles, the purchase, unlock and opacity panels, and the pop-up
 * for missing coins. The price list decides which priced items get a tile; SetShop builds them
 * once, and later changes show through refreshTile. A purchase goes from its panel through buy to
 * the currency manager, and success closes the panel and selects the item. Panels are shared
 * between items, so each opening binds the action button or stores the item anew.
 */
#include "economy/Achievements.h"
#include "economy/BallEffect.h"
#include "economy/CurrencyManager.h"
#include "economy/ItemLists.h"
#include "economy/background.h"
#include "economy/shop.h"
#include "economy/shopUIElement.h"
#include "economy/swingingSkin.h"
#include "play/BallLouncher.h"
#include "shell/AnalyticsEventManager.h"
#include "shell/ClickBinding.h"
#include "shell/Countdown.h"
#include "shell/GameStateManager.h"
#include "shell/UIManager.h"

namespace pinvale {
namespace {

constexpr float purchasePreviewScale = 2;
constexpr float notEnoughCoinsSeconds = 2; // It fades during the last of them.

void addTile(SkinInterface& item, const Template& prefab, Ref<Object> content) {
    const Ref<Object> tile = instantiate(prefab, content);
    tile->name = item.itemID + "Tile";
    item.shopUIElement = tile->get<shopUIElement>();
    // Item and tile refer to each other before the first refresh draws anything.
    item.shopUIElement->skin = &item;
    item.refreshTile();
}

Color grey(float value) {
    return {value, value, value, 1};
}

} // namespace

// The buy buttons and the select button of the unlock panel are missing here on purpose: their
// action depends on the item, so they are bound when their panel opens.
void shop::bindButtons() {
    bindClick(*shopButton, [this] { openShop(); });
    bindClick(*closeShopButton, [this] { closeShop(); });
    bindClick(*swingingShopButton, [this] { swingingShopPanel->show(); });
    bindClick(*swingingCloseShopButton, [this] { swingingShopPanel->hide(); });
    bindClick(*closeAchievementPanelButton, [this] { achievementPanel->hide(); });

    bindClick(*openNormalBallsPanelButton, [this] { OpenNormalBallsPanel(); });
    bindClick(*openSwingingBallsPanelButton, [this] { OpenSwingingBallsPanel(); });
    bindClick(*openBackgroundsPanelButton, [this] { OpenBackgroundsPanel(); });
    bindClick(*openEffectsPanelButton, [this] { OpenEffectsPanel(); });

    bindClick(*closePurchaseButton, [this] { closePurchasePanel(); });
    bindClick(*closePurchaseButtonBg, [this] { closePurchaseBgPanel(); });
    bindClick(*closeUnlockButtonBg, [this] { closeUnlockBgPanel(); });
    bindClick(*closeOpacityPanelButton, [this] { CloseOpacityPanel(); });
    bindClick(*opacityResetButton, [this] { ResetOpacity(); });
    opacitySlider->onChange.add([this](float value) { OnOpacitySliderChange(value); });
}

void shop::openShop() {
    // Without prices the shop still opens with the defaults and owned items. SetShop puts those
    // into the list, so the message does not return at the next opening.
    if (skinPrices.empty()) {
        SetShop();
        UIManager::instance->showMessage("Unable to load all skins, check your internet connection", InfoMessage, true);
    }
    // If no sign-in has run the unlock pass yet, it runs now from the records at hand, before
    // anything is counted or drawn.
    if (!unlockStatusSet) SetUnlockStatus();

    shopPanel->show();
    startPanel->hide();
    BallLouncher::gameFocus = false;

    // The collector's tile waits its turn, as it would grant the skin without the pop-up.
    for (const Ref<skin>& item : skins) {
        if (item->itemID != glitchSkinID) item->refreshTile();
    }
    // Counted after the refreshes above, because refreshing a tile can unlock a finished
    // achievement and raise the count.
    if (glitchGoal > 0 && GetUnlockedCount() == glitchGoal) unlockSkin(glitchSkinID, false);
    UpdateShopButtons();

    // exchange returns the old value, so the event and the state string are set at the first
    // opening only.
    if (!std::exchange(shopOpenedFirstTime, true)) {
        AnalyticsEventManager::Instance->LogShopOpened(CurrencyManager::Instance->coins);
        GameStateManager::Instance->gameStateString = "shop";
    }
}

void shop::closeShop() {
    shopPanel->hide();
    startPanel->show();
    BallLouncher::gameFocus = true;
}

void shop::UpdateShopButtons() {
    for (const Ref<SkinInterface>& item : allItems()) item->refreshTile();
}

void shop::openTab(Ref<Object> panel) {
    // Visits all four pairs, so opening one tab also hides the others and resets their buttons.
    for (const auto& [page, button] :
         {std::pair(normalBallsPanel, openNormalBallsPanelButton),
          std::pair(swingingBallsPanel, openSwingingBallsPanelButton),
          std::pair(backgroundsPanel, openBackgroundsPanelButton), std::pair(effectsPanel, openEffectsPanelButton)}) {
        page->setActive(page == panel);
        button->face->color = page == panel ? sectionHighlightColor : sectionNormalColor;
    }
}

void shop::listOwnedItems() {
    const auto list = [this](const auto& items) {
        for (const auto& item : items) {
            // The first item is listed even without a record, being the free default. Effects are
            // left out, as SetShop gives them tiles directly.
            if (item == items.front() || GetSPD(item->itemID)) skinPrices.emplace_back(item->itemID, item->price);
        }
    };
    list(skins);
    list(skinsSwingingBall);
    list(backgrounds);
}

void shop::SetShop() {
    // Later calls do nothing, so prices have to be in the list before the first call to get a
    // tile.
    if (std::exchange(shopSet, true)) return;
    if (skinPrices.empty()) listOwnedItems();

    // Each id is tried as a ball, then a swinging ball, then a background. An id found in none is
    // skipped, and a catalogue item of these kinds without an entry gets no tile.
    for (const auto& [itemID, price] : skinPrices) {
        if (const auto ball = findItem(skins, itemID)) {
            ball->price = price;
            addTile(*ball, UIElementPrefab, UIElementContent);
            // Feeds GetUnlockedCount, and through it the collector's goal.
            availableSkins.push_back(ball);
        } else if (const auto swinging = findItem(skinsSwingingBall, itemID)) {
            swinging->price = price;
            addTile(*swinging, UIElementPrefab, UISwingingElementContent);
        } else if (const auto backdrop = findItem(backgrounds, itemID)) {
            backdrop->price = price;
            addTile(*backdrop, UIBackgroundPrefab, UIBackgroundElementContent);
        }
    }
    for (const Ref<BallEffect>& effect : ballEffects) addTile(*effect, UIEffectPrefab, UIEffectElementContent);
    OpenNormalBallsPanel();
}

void shop::buy(Ref<SkinInterface> item, Action closePanel) {
    // The panel closes first, which returns a lent preview before the item is put to use. The item
    // is marked unlocked before it is selected. Item and action are captured by value, so the
    // callbacks do not depend on this call still running.
    const auto onBought = [item, closePanel] {
        closePanel();
        item->unlocked = true;
        item->SelectSkin(false);
    };
    CurrencyManager::Instance->Purchase(item, onBought, [closePanel](bool) { closePanel(); });
}

void shop::openPurchasePanel(Ref<SkinInterface> item) {
    // Returns the preview of an item still shown from an earlier opening, before the next one is
    // lent.
    closePurchasePanel();
    purchasePanel->show();
    purchasePanelSkin = item;
    purchaseCoinsText->text = GetCoinsText(item->price);
    purchaseNameText->text = item->skinName;
    bindClick(*purchaseButton, [this, item] { buy(item, [this] { closePurchasePanel(); }); });
    item->lendPreview(purchaseSkinTransform, purchasePreviewScale);
}

void shop::closePurchasePanel() {
    // Empty when nothing is on loan, so closing twice does no harm.
    if (purchasePanelSkin) purchasePanelSkin->reclaimPreview();
    purchasePanelSkin = nullptr;
    purchasePanel->hide();
}

void shop::openPurchaseBgPanel(Ref<background> item) {
    purchasePanelBg->show();
    purchaseCoinsTextBg->text = GetCoinsText(item->price);
    purchaseNameTextBg->text = item->skinName;
    // Only a picture is shown here, not a lent preview, so closing this panel has nothing to give
    // back.
    purchasePanelBackgroundImage->picture = item->backgroundPreview;
    bindClick(*purchaseButtonBg, [this, item] { buy(item, [this] { closePurchaseBgPanel(); }); });
}

void shop::closePurchaseBgPanel() {
    purchasePanelBg->hide();
}

void shop::ShowNotEnoughCoins() {
    popUpFadeOutTimer = notEnoughCoinsSeconds;
    notEnoughCoinsPopup->alpha = 1;
    notEnoughCoinsPopup->setActive(true);
}

void shop::onFrame() {
    if (countDown(popUpFadeOutTimer)) notEnoughCoinsPopup->setActive(false);
    // The clamp keeps the pop-up opaque while more than a second is left: 1.6 gives 1, 0.4 gives
    // 0.4.
    notEnoughCoinsPopup->alpha = clamp01(popUpFadeOutTimer);
}

void shop::openBgUnlockedPanel(Ref<background> item) {
    unlockPanelBg->show();
    unlockNameTextBg->text = item->skinName + " Background\nUnlocked!";
    unlockPanelBackgroundImage->picture = item->backgroundPreview;
    bindClick(*unlockButtonBg, [this, item] {
        item->SelectSkin(true);
        closeUnlockBgPanel();
    });
}

void shop::closeUnlockBgPanel() {
    unlockPanelBg->hide();
}

void shop::OpenOpacityPanel(Ref<background> item) {
    opacityPanel->show();
    // Set silently, because the change handler would run while backgroundForOpacity does not yet
    // name this item.
    opacitySlider->setValueSilently(item->opacity);
    backgroundForOpacity = item;
    opacityBgPreview->picture = item->backgroundSprite;
    opacityBgPreview->color = grey(item->opacity);
    opacityPanelNameText->text = item->skinName;
    opacityPanelCounterText->color = item->counterNormalColor;
}

void shop::OnOpacitySliderChange(float value) {
    // The slider can report a change while no item is being edited; that is ignored.
    if (!backgroundForOpacity) return;
    backgroundForOpacity->opacity = value;
    opacityBgPreview->color = grey(value);
    // The dim layers follow the slider live only for the background in use. For another one, just
    // its value and the preview change.
    if (backgroundForOpacity->isInUse()) dimBackground();
}

void shop::ResetOpacity() {
    // Not silent, so the change handler updates the item, the preview and the dim layers. The
    // panel must be open, as the item is read without a check.
    opacitySlider->setValue(backgroundForOpacity->defaultOpacity);
}

void shop::CloseOpacityPanel() {
    opacityPanel->hide();
    // The slider changes only the value in memory; it is stored here, before the item is let go.
    backgroundForOpacity->storeOpacity(backgroundForOpacity->opacity);
    backgroundForOpacity = nullptr;
}

} // namespace pinvale
