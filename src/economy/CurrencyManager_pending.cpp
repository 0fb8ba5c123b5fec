// clang-format off
#include "economy/CurrencyManager.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void CurrencyManager::OnStartPanelEnable() {} // PENDING
void CurrencyManager::OnStartPanelDisable() {} // PENDING
void CurrencyManager::ClaimPrize(int prize, Ref<Object> coinSpawnTransform, bool collectionAnim, bool bonusPrize, bool startMenu, int xp_amount, const std::string& levelID) {} // PENDING
void CurrencyManager::SetSpeedrunSecondsText() {} // PENDING
auto CurrencyManager::GetTotalLives() const -> int { return {}; } // PENDING
auto CurrencyManager::ConsumeLives(int amount) -> bool { return {}; } // PENDING
void CurrencyManager::OpenLivesPanel() {} // PENDING

} // namespace pinvale
