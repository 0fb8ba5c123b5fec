/*
 * Makes this the selected look of the hanging balls and stores the choice, or offers it for sale
 * while it is locked.
 */
#include "economy/swingingSkin.h"

#include "economy/shop.h"
#include "platform/storage/Preferences.h"

namespace pinvale {

bool swingingSkin::isInUse() const {
    return shop::Instance->selectedSkinSwingingBall == this;
}

void swingingSkin::SelectSkin(bool selectAnyways) {
    shop& catalogue = *shop::Instance;
    // Holds even for a forced choice; `selectAnyways` skips just the lock.
    if (isInUse()) return;
    if (!selectAnyways && !unlocked) {
        if (price > 0) catalogue.openPurchasePanel(this);
        return;
    }

    if (catalogue.selectedSkinSwingingBall) catalogue.selectedSkinSwingingBall->DeselectSkin();
    catalogue.selectedSkinSwingingBall = this;
    prefs().setText(shop::selectedSwingingSkinKey, itemID);
    refreshTile();
}

} // namespace pinvale
