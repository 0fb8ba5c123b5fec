#pragma once

#include "platform/Platform.h"
#include "shell/AdRevenueListener.h"

namespace pinvale {

/// Forwards what an ad earned to the attribution service.
class AttributionAdRevenueHandler : public AdRevenueListener {
private:
    void onRevenuePaid(const AdRevenue& revenue) override;
};

} // namespace pinvale
