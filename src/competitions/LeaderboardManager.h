#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// The classic mode's records.
class LeaderboardManager : public Manager {
public:
    static inline Ref<LeaderboardManager> instance;

    int worldRecord_ = 0; ///< 0 for none known.
    int myRank_ = 0;

    void checkLeaderboardStats();
};

} // namespace pinvale
