// clang-format off
#include "economy/CurrencyManager.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void CurrencyManager::Purchase(Ref<SkinInterface> item, Action OnPurchaseSuccess, std::function<void(bool)> OnPurchaseError) {} // PENDING
void CurrencyManager::EnableThroneLayer(bool enable) {} // PENDING
void CurrencyManager::OnStartPanelEnable() {} // PENDING
void CurrencyManager::OnStartPanelDisable() {} // PENDING
void CurrencyManager::ClaimPrize(int prize, Ref<Object> coinSpawnTransform, bool collectionAnim, bool bonusPrize, bool startMenu, int xp_amount, const std::string& levelID) {} // PENDING
void CurrencyManager::ClaimCollectionPrize(int prize, Ref<Object> coinSpawnTransform) {} // PENDING
void CurrencyManager::SetSpeedrunSecondsText() {} // PENDING
// The empty braces make a value-initialised int, so the result is zero.
auto CurrencyManager::GetTotalLives() const -> int { return {}; } // PENDING
// A value-initialised bool is false, which callers read as no life taken.
auto CurrencyManager::ConsumeLives(int amount) -> bool { return {}; } // PENDING
void CurrencyManager::OpenLivesPanel() {} // PENDING
void CurrencyManager::OnGetInventory(const online::Inventory& inventory) {} // PENDING
void CurrencyManager::OnCoinsModified(int balance, bool withAnimation) {} // PENDING
void CurrencyManager::OnXPModified(int balance) {} // PENDING
void CurrencyManager::ApplyLivesSettings(float serverTime) {} // PENDING
void CurrencyManager::SetRank(int xp, bool adding) {} // PENDING

} // namespace pinvale
