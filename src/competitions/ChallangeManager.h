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
};

} // namespace pinvale::BackEnd
