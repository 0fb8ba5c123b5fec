#pragma once

#include "platform/Platform.h"

namespace pinvale {

class shopUIElement;

/// A cosmetic item: anything that the shop lists and the player can own.
class SkinInterface : public Component {
public:
    std::string itemID; ///< The key of ownership records, prices and preferences.
    bool unlocked = false;
    std::string skinName;
    std::string achievementShortText;
    std::string howToGetIt;
    std::string ideaCredits;
    /// The one preview, in pixels at a tile's size. It travels between the tile and the panels; clone it to show it
    /// anywhere else. A background has none.
    Ref<Object> skinImage;
    Color unlockedThemeColor;
    int price = 0;                          ///< Coins. Only an item priced above 0 can be bought.
    bool achievement = false;               ///< Won by play.
    Ref<class shopUIElement> shopUIElement; ///< Empty until the shop is built, and for an item it does not list.
    bool halloweenCollection = false;       ///< Everybody owns it.

    /// With `selectAnyways` a locked item is selected too; without, a priced one is offered for sale.
    virtual void SelectSkin(bool selectAnyways) = 0;
    virtual void DeselectSkin() {}
    /// Selected or, for an effect, equipped.
    virtual bool isInUse() const = 0;

    /// Grants the item for nothing, unless it is owned already.
    void unlockSkin(bool noPopup);
    void refreshTile();

    /// Lends the preview to a panel, whose `holder` is scaled by `scale` meanwhile.
    void lendPreview(Ref<Object> holder, float scale);
    void reclaimPreview();
    /// Puts the preview in the tile, unless a panel has it. Without a tile it is hidden.
    void housePreview();

protected:
    /// Tells the player of an unlock.
    virtual void announceUnlock() {}
    /// Shows the tile as selectable, while the shop still names this item as the selected one.
    void showTileDeselected();

private:
    Ref<Object> borrower_;
};

} // namespace pinvale
