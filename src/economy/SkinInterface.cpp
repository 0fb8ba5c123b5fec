/*
 * Grants items and moves each item's single preview between its shop tile and a borrowing panel.
 * While `borrower_` is set the panel has the preview, and housePreview leaves it there.
 */
#include "economy/SkinInterface.h"

#include "economy/shop.h"
#include "economy/shopUIElement.h"

namespace pinvale {
namespace {

void showAtOrigin(Object& preview, Ref<Object> parent) {
    preview.setParent(parent, Keep::LocalPose);
    preview.setLocalPosition(Vec3(0));
    preview.show();
}

} // namespace

void SkinInterface::unlockSkin(bool noPopup) {
    shop& catalogue = *shop::Instance;
    // An existing record ends the call, so a repeated grant adds no second record and no popup.
    if (catalogue.GetSPD(itemID)) return;

    catalogue.AddPurchaseData({.itemID = itemID, .price = 0});
    unlocked = true;
    refreshTile();
    // An unlock panel that is already open is not replaced; the item is still granted.
    if (!noPopup && !catalogue.skinUnlockedPanel->isActive()) announceUnlock();
}

void SkinInterface::refreshTile() {
    if (shopUIElement) shopUIElement->setButton();
}

void SkinInterface::showTileDeselected() {
    if (shopUIElement) shopUIElement->showChoice(false);
}

void SkinInterface::lendPreview(Ref<Object> holder, float scale) {
    borrower_ = holder;
    holder->setLocalScale(scale);
    showAtOrigin(*skinImage, holder);
}

void SkinInterface::reclaimPreview() {
    if (borrower_) borrower_->setLocalScale(1);
    // Cleared before housePreview, which would otherwise return at once.
    borrower_ = nullptr;
    housePreview();
}

void SkinInterface::housePreview() {
    if (borrower_) return;
    // Parked rather than hidden itself, so that a clone of it is seen.
    showAtOrigin(*skinImage, shopUIElement ? shopUIElement->skinImage->object() : shop::Instance->shopTransform);
}

} // namespace pinvale
