#pragma once

#include "backend/RecordLedger.h"
#include "economy/ShopPurchaseData.h"
#include "platform/Platform.h"

namespace pinvale {

class background;
class BallEffect;
class MisteryBallAnimation;
class skin;
class SkinInterface;
class swingingSkin;

/// The catalogue of cosmetic items, what the player owns and wears, and the screen that sells them.
class shop : public Manager {
public:
    static inline Ref<shop> Instance;

    shop();

    /// The one format of coins, XP and prizes: "999", "1.5K", "12.35M".
    static std::string GetCoinsText(int amount);

    // Catalogue. The first item of a kind is its free default; effects have none.

    Refs<skin> skins;
    Refs<swingingSkin> skinsSwingingBall;
    Refs<background> backgrounds;
    Refs<BallEffect> ballEffects;
    Ref<background> halloweenBackground; ///< Takes the start screen in its season.

    /// The default skin for an empty or unknown id.
    Ref<skin> GetSkin(const std::string& skinID) const;
    /// A ball skin that is still to be won by luck; empty when there is none.
    Ref<skin> GetRandomSkin() const;
    /// Of the ball skins that have a tile.
    int GetUnlockedCount() const;

    // Ownership

    /// The item's record; null when it is not owned.
    std::shared_ptr<ShopPurchaseData> GetSPD(const std::string& itemID) const;
    void AddPurchaseData(const ShopPurchaseData& record);
    /// After a sign-in: merges the account's records with the device's.
    void LoadPurchaseData();
    /// Unlocks exactly what is owned, and replaces a selection that is not.
    void SetUnlockStatus();

    // Grants. An item that is owned or unknown is left alone.

    /// Also sets the preference named `skinID`.
    void unlockSkin(const std::string& skinID, bool noPopUp);
    void unlockEffect(const std::string& effectID, bool noPopUp);
    void unlockBackground(const std::string& skinID, bool noPopUp);
    /// These two wait `time` seconds on the shop itself.
    void UnlockSkinAfterTime(const std::string& skinID, bool noPopUp, float time);
    void UnlockBackgroundAfterTime(const std::string& skinName, bool noPopUp, float time);

    // Selection. The three selected items are empty until the shop has started.

    static constexpr const char* selectedSkinKey = "selectedSkin"; ///< Of the player's public data too.
    static constexpr const char* selectedSwingingSkinKey = "selectedSwingingSkin";
    static constexpr const char* selectedBackgroundKey = "selectedBackground";

    Ref<skin> selectedSkin;
    Ref<swingingSkin> selectedSkinSwingingBall;
    Ref<background> selectedBackground;
    Refs<BallEffect> activeBallEffects; ///< In the order they were equipped.

    Ref<Object> shopTransform; ///< Hidden; what is not in use is parked here.
    /// Holds every mainScreenBall, the face and the hat, at a radius of 1. The throne seats it.
    Ref<Object> throneBall;
    Ref<Object> face;
    Ref<Object> hatTransform;
    Refs<Sprite> DimLayers; ///< Over the field's background, and over the start screen's.

    /// By display name.
    void selectSwingingSkin(const std::string& skinName, bool selectAnyways);
    /// Sets the dim layers to the selected background's opacity.
    void dimBackground();

    // In play

    int gameMode = 0;                 ///< 0 is the classic mode.
    Ref<Object> ballClassicTransform; ///< Each ball has its Body, and a Trail on or below it.
    Ref<Object> ballLevelsTransform;
    Template sparkPrefab;
    std::vector<Picture> ornamentSprites;
    std::vector<Picture> ornamentWebs;
    std::vector<float> ornamentRotations;

    void PlaceSkin();
    void PlaceEffect(Ref<BallEffect> effect);
    void PlaceEffects();

    // Of the selected swinging-ball skin. The index picks among the ornaments; one out of range gives the first.
    std::string GetAnimationSufix(int ornamentIndex) const;
    Picture GetIdleSprite(int index) const;
    Picture GetStrechedSprite(int index) const;
    Picture GetLaunchedSprite(int index) const;
    Picture GetWebSprite(int index) const;
    float GetOrnamentRotation(int index) const;

    // Screen

    /// Item ids with their prices, in the order of the tiles.
    std::vector<std::pair<std::string, int>> skinPrices;
    int glitchGoal = 10; ///< The unlocked ball skins that earn "GlitchBall"; 0 or less is never.

    Ref<Object> shopPanel;
    Ref<Object> startPanel;
    Ref<Button> shopButton;
    Ref<Button> closeShopButton;
    Ref<Object> swingingShopPanel;
    Ref<Button> swingingShopButton;
    Ref<Button> swingingCloseShopButton;
    Ref<Object> achievementPanel;
    Ref<Button> closeAchievementPanelButton;

    Ref<Object> normalBallsPanel, swingingBallsPanel, backgroundsPanel, effectsPanel;
    Ref<Button> openNormalBallsPanelButton, openSwingingBallsPanelButton, openBackgroundsPanelButton,
        openEffectsPanelButton;
    Ref<Object> UIElementContent, UISwingingElementContent, UIBackgroundElementContent, UIEffectElementContent;
    Template UIElementPrefab, UIBackgroundPrefab, UIEffectPrefab;

    Color lockedColor, unlockedColor, selectedColor; ///< Of a tile's button.
    Color sectionHighlightColor, sectionNormalColor; ///< Of a tab's.

    void openShop();
    /// Builds the tiles from `skinPrices`, once in a run.
    void SetShop();
    void UpdateShopButtons();
    void OpenNormalBallsPanel() { openTab(normalBallsPanel); }
    void OpenSwingingBallsPanel() { openTab(swingingBallsPanel); }
    void OpenBackgroundsPanel() { openTab(backgroundsPanel); }
    void OpenEffectsPanel() { openTab(effectsPanel); }

    // Purchases

    Ref<Object> purchasePanel, purchaseSkinTransform;
    Ref<Button> purchaseButton, closePurchaseButton;
    Ref<Text> purchaseCoinsText, purchaseNameText;

    Ref<Object> purchasePanelBg;
    Ref<Button> purchaseButtonBg, closePurchaseButtonBg;
    Ref<Text> purchaseCoinsTextBg, purchaseNameTextBg;
    Ref<Image> purchasePanelBackgroundImage;

    Ref<Group> notEnoughCoinsPopup;

    void openPurchasePanel(Ref<SkinInterface> item);
    void closePurchasePanel();
    void openPurchaseBgPanel(Ref<background> item);
    void closePurchaseBgPanel();
    void ShowNotEnoughCoins();

    // Unlocks and information

    Ref<Object> skinUnlockedPanel, unlockedSkinTransform;
    Ref<Button> okButtonUnlocked, xButtonUnlocked;
    Ref<Text> skinUnlockedTitle, skinUnlockedText;

    Ref<Object> unlockPanelBg;
    Ref<Button> unlockButtonBg, closeUnlockButtonBg;
    Ref<Text> unlockNameTextBg;
    Ref<Image> unlockPanelBackgroundImage;

    Ref<Object> skinInfoPanel, infoSkinTransform;
    Ref<Text> infoTitleText, infoDescriptionText;
    Ref<Button> closeInfoPanelBtn;

    /// The prize wheel's unknown ball, 40 pixels across, and its reveal. The seasonal ones take their place at start.
    Template misteryBallPrefab, halloweenMisteryBallPrefab;
    Ref<MisteryBallAnimation> misteryBallAnimation, halloweenMisteryBallAnimation;

    void openBgUnlockedPanel(Ref<background> item);
    void closeUnlockBgPanel();

    // Opacity

    Ref<Object> opacityPanel;
    Ref<Image> opacityBgPreview;
    Ref<Slider> opacitySlider;
    Ref<Button> closeOpacityPanelButton, opacityResetButton;
    Ref<Text> opacityPanelNameText, opacityPanelCounterText;

    void OpenOpacityPanel(Ref<background> item);
    void OnOpacitySliderChange(float value);
    void ResetOpacity();
    void CloseOpacityPanel();

    void onStart() override;
    void onFrame() override;

private:
    Refs<SkinInterface> allItems() const;
    void unlockDefaults();
    void prepareOpacities();
    void restoreSelections();
    void wear(skin& item) const;
    bool wearsOrnaments() const;

    void openRecords();
    void migrateOldUnlocks();
    void grantProgressItems();
    void CheckLocalAndUpload(bool upload);

    void bindButtons();
    void closeShop();
    void openTab(Ref<Object> panel);
    void listOwnedItems();
    void buy(Ref<SkinInterface> item, Action closePanel);

    BackEnd::RecordLedger<ShopPurchaseData> records_;
    bool unlockStatusSet = false;
    bool shopSet = false;
    bool shopOpenedFirstTime = false;
    Refs<skin> availableSkins; ///< The ball skins that have a tile.
    Ref<SkinInterface> purchasePanelSkin;
    Ref<background> backgroundForOpacity;
    float popUpFadeOutTimer = 0;
};

} // namespace pinvale
