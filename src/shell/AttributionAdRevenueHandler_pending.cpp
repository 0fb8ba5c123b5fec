// clang-format off
#include "shell/AttributionAdRevenueHandler.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void AttributionAdRevenueHandler::onRevenuePaid(const AdRevenue& revenue) {} // PENDING

} // namespace pinvale
