#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// The classic mode's records.
class LeaderboardManager : public Manager {
public:
    static inline Ref<LeaderboardManager> instance;

    void checkLeaderboardStats();
};

} // namespace pinvale
