#pragma once

#include "platform/Platform.h"

namespace pinvale::BackEnd {

enum class RoomStatus {
    Nothing,
    SearchingForRooms,
    WaitingForRoomData,
    WaitingForStart,
    Started,
    WaitingForLeaderboard,
    SearchingForScores
};

/// The rooms in which players race on one level.
class ChallangeManager : public Manager {
public:
    static inline Ref<ChallangeManager> Instance;

    RoomStatus roomStatus = RoomStatus::Nothing;
    Ref<Object> coinSpawnPoint; ///< Where prize coins start their flight, also outside the rooms.

    /// `time` is in seconds since the room's start.
    void OnChallangeSolved(float time);

    // From the server settings. Times are seconds.
    float membersCheckRefreshRate = 2;
    float leaderboardWaitTime = 6;
    float leaderboardRefreshTime = 3;
    float roomsRefreshRate = 3;
    float maxStartTime = 60;
    int startLevelIndex = 0;
    int endLevelIndex = 10; ///< Excluded.
    int roomWindow = 10;
    int multiplayerEnabled = 1; ///< -2: off for all; -1: only for players whose permission is not 0.

    // From the player's data.
    int multiplayerPermission = 0; ///< -2: no access; -1: may join but not create.
    bool sharedDataCreated = false;
};

} // namespace pinvale::BackEnd
