#pragma once

#include "platform/Platform.h"

namespace pinvale {

class SkinInterface;

/// The shop's tile of a ball skin or a swinging-ball skin, and the base of the other tiles.
class shopUIElement : public Component {
public:
    Ref<SkinInterface> skin;

    Ref<Text> nameText;
    Ref<Image> skinImage; ///< Holds the item's preview.
    Ref<Object> halloweenTag;
    Ref<Button> infoButton;

    Ref<Button> selectSkinButton;
    Ref<Text> selectSkinText;
    Ref<Object> coinGameobject; ///< The price with its coin, on the button.
    Ref<Text> coinsText;

    Ref<Object> progress; ///< Takes the button's place while an achievement is locked.
    Ref<Image> slider;
    Ref<Text> achievementSkinText;

    /// Shows the item as it now stands. An achievement whose goal has been reached is unlocked by this.
    void setButton();
    /// Shows the button of an unlocked item.
    void showChoice(bool chosen);

    void openInfoPanel();
    void closeInfoPanel();

    void onWake() override;

protected:
    virtual void updateSlider();
    virtual void showItem();
    virtual const char* choiceWord(bool chosen) const { return chosen ? "Selected" : "Select"; }

    void fillSlider();
};

/// The tile of a ball effect.
class ShopUIEffectElement : public shopUIElement {
protected:
    const char* choiceWord(bool chosen) const override { return chosen ? "Unequip" : "Equip"; }
};

/// The tile of a background. It has no info button, and a full bar unlocks nothing: the rank does.
class ShopUIBgElement : public shopUIElement {
public:
    Ref<Text> creatorNameText;
    Ref<Button> settingsButton;

    void OpenOpacityPanel();

    void onWake() override;

protected:
    void updateSlider() override { fillSlider(); }
    void showItem() override;
};

} // namespace pinvale
