#pragma once

#include "competitions/MatchData.h"
#include "platform/Platform.h"

namespace pinvale::BackEnd {

/// Pairs the player with a stranger for a two-player room.
class MatchmakingManager : public Manager {
public:
    static inline Ref<MatchmakingManager> Instance;

    MatchData matchData;

    /// Selects the queue `dir` places on.
    void ChangeMatch(int dir);
};

} // namespace pinvale::BackEnd
