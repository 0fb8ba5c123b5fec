// clang-format off
#include "economy/shop.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void shop::unlockSkin(const std::string& skinID, bool noPopUp) {} // PENDING
void shop::selectSwingingSkin(const std::string& skinName, bool selectAnyways) {} // PENDING
void shop::PlaceSkin() {} // PENDING
void shop::PlaceEffects() {} // PENDING
void shop::SetShop() {} // PENDING
void shop::LoadPurchaseData() {} // PENDING

} // namespace pinvale
