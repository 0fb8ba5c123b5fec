#pragma once

#include "platform/services/OnlineTypes.h"

namespace pinvale {

/// The coins of one level or collection. The service may have paid a grant whose answer never came, so its request id
/// stays on the device until it is settled, and a repayment in a later run is recognised as the same grant.
struct PrizeGrant {
    std::string itemID; ///< Empty for a prize that nobody will repay.
    int coins = 0;
    int xp = 0;

    /// Both make a second attempt when XP rides along, and report each failed one.
    void send(online::OnSuccess<int> onPaid, online::OnError onFailure) const;
    void sendAgain(online::OnSuccess<int> onPaid, online::OnError onFailure) const;
    void settle() const;
};

} // namespace pinvale
