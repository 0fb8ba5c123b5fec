#pragma once

#include "platform/Platform.h"
#include "shell/AdRevenueListener.h"

namespace pinvale {

class remoteConfigManager;

/// Sends an analytics event for each ad impression.
class analyticsAdsManager : public AdRevenueListener {
public:
    Ref<remoteConfigManager> analyticsManager;

private:
    void onRevenuePaid(const AdRevenue& revenue) override;
};

} // namespace pinvale
