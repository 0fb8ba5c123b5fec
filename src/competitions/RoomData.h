#pragma once

#include "platform/services/OnlineTypes.h"

// What the members of a room share, and the arithmetic that each of them does on it alike.
namespace pinvale::BackEnd {

inline constexpr const char* earlyStartKey = "newMaxStartTime";
inline constexpr const char* roomIndexKey = "roomIndex";

struct RoomSettings {
    enum RewardStyle { WinnerTakesAll = 0, TopThree = 1 };
    static constexpr int keyCount = 5;

    std::string challangeID; ///< The level's catalog item.
    int maxPlayers = 0;
    int amount = 0; ///< The entry fee.
    int rewardStyle = WinnerTakesAll;
    int levelTimeLimit = 0; ///< Seconds.
    TimePoint written;      ///< On the server's clock. The start is counted from here.

    online::TextMap toData() const;
    /// From a room's data or its host's listing; nothing when a number is missing.
    static std::optional<RoomSettings> fromData(const online::DataMap& data);

    /// The coins for a place, counted from 1.
    int share(int place, int playersCount) const;
};

struct LeaderboardEntry {
    std::string AccountId;
    int Score = 0; ///< Hundredths of a second.
    std::string DisplayName;
};

/// A result is the score, "|" and the name.
std::optional<LeaderboardEntry> ParseEntry(const std::string& key, const std::string& value);

/// Fastest first. Ties go by player id, so that every member sees the same places.
std::vector<LeaderboardEntry> rankedResults(const online::SharedGroup& room);

/// A host reuses `roomWindow` indices; 0 stands for no bound, and -1 for always the same one.
int nextRoomIndex(int stored, int roomWindow);
std::string roomIdOf(const std::string& host, std::string_view index);

/// The seconds for which an earlier room of this id may still be racing; nothing when it is free.
std::optional<double> secondsStillBusy(const online::SharedGroup& room, TimePoint now);

} // namespace pinvale::BackEnd
