// clang-format off
#include "economy/CurrencyManager.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void CurrencyManager::OnStartPanelEnable() {} // PENDING
void CurrencyManager::OnStartPanelDisable() {} // PENDING

} // namespace pinvale
