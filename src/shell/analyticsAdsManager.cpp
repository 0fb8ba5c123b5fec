/*
 * Turns each paid ad impression into an "ad_impression" event, tagged with the game state at that
 * moment.
 */
#include "shell/analyticsAdsManager.h"

#include "platform/services/OutsideServices.h"
#include "shell/GameStateManager.h"
#include "shell/remoteConfigManager.h"

namespace pinvale {

void analyticsAdsManager::onRevenuePaid(const AdRevenue& revenue) {
    // app is null until remoteConfigManager has found the services available, and impressions paid
    // before that are not kept for later.
    if (!analyticsManager->app) return;
    analyticsManager->app->analytics->logEvent({"ad_impression",
                                                {{"ad_platform", "AdMediation"},
                                                 {"ad_source", revenue.network},
                                                 {"ad_unit_name", revenue.unit},
                                                 {"ad_format", revenue.format},
                                                 {"value", revenue.amount},
                                                 {"currency", "USD"},
                                                 {"section", GameStateManager::Instance->gameStateString}}});
}

} // namespace pinvale
