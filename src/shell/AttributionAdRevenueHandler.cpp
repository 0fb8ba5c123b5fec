/*
 * Passes on what an ad earned, in US dollars, if it is above zero; a zero or negative amount only
 * leaves a line in the log.
 */
#include "shell/AttributionAdRevenueHandler.h"

#include "platform/services/OutsideServices.h"

namespace pinvale {

void AttributionAdRevenueHandler::onRevenuePaid(const AdRevenue& revenue) {
    if (revenue.amount > 0) {
        services().attribution->logAdRevenue("Admediation", "USD", revenue.amount);
    } else {
        logging::info("Failed to parse valid revenue value from ad info or revenue is not greater than 0");
    }
}

} // namespace pinvale
