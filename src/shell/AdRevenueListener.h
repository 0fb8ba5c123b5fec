#pragma once

#include "platform/Platform.h"

namespace pinvale {

struct AdRevenue;

/// Base of the components that are told of each paid ad.
class AdRevenueListener : public Manager {
public:
    void onStart() override;

protected:
    virtual void onRevenuePaid(const AdRevenue& revenue) = 0;
};

} // namespace pinvale
