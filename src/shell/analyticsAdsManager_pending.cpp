// clang-format off
#include "shell/analyticsAdsManager.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void analyticsAdsManager::onRevenuePaid(const AdRevenue& revenue) {} // PENDING

} // namespace pinvale
