/*
 * Turns a room's shared text data into settings and ranked results, and works out prizes, room ids
 * and whether a room is still in use. The functions keep no state: their results depend only on
 * their arguments, so members with the same data reach the same answers.
 */
#include "competitions/RoomData.h"

#include <algorithm>

#include "platform/core/Dates.h"
#include "platform/core/Numbers.h"

namespace pinvale::BackEnd {

online::TextMap RoomSettings::toData() const {
    // The number of keys here must equal keyCount, which secondsStillBusy subtracts.
    return {{"challangeID", challangeID},
            {"maxPlayers", std::to_string(maxPlayers)},
            {"amount", std::to_string(amount)},
            {"rewardType", std::to_string(rewardStyle)},
            {"levelTimeLimit", std::to_string(levelTimeLimit)}};
}

std::optional<RoomSettings> RoomSettings::fromData(const online::DataMap& data) {
    if (!data.contains("maxPlayers") || !data.contains("amount") || !data.contains("rewardType")) return std::nullopt;
    // challangeID and levelTimeLimit may be absent and become an empty text and 0; a number that
    // does not parse also becomes 0.
    const auto text = [&](const char* key) { return data.contains(key) ? data.at(key).value : ""; };
    const auto number = [&](const char* key) { return parseInt(text(key)).value_or(0); };
    return RoomSettings{text("challangeID"),  number("maxPlayers"),     number("amount"),
                        number("rewardType"), number("levelTimeLimit"), data.at("maxPlayers").lastUpdated};
}

int RoomSettings::share(int place, int playersCount) const {
    constexpr float topThree[] = {0.5f, 0.3f, 0.2f};
    // The product is taken in double because it could overflow an int. A fee of 50 with 4 players
    // makes a pot of 200: the winner takes all 200, or the top three get 100, 60 and 40. Fractions
    // are dropped, so a pot of 25 pays 12, 7 and 5.
    const int pot = truncateToInt(static_cast<double>(amount) * playersCount);
    if (rewardStyle == WinnerTakesAll) return place == 1 ? pot : 0;
    return place >= 1 && place <= std::ssize(topThree) ? truncateToInt(static_cast<float>(pot) * topThree[place - 1])
                                                       : 0;
}

std::optional<LeaderboardEntry> ParseEntry(const std::string& key, const std::string& value) {
    // The first bar splits the text, so a name may hold bars itself: "950|a|b" gives the score 950
    // and the name "a|b".
    const std::size_t bar = value.find('|');
    const auto score = bar == std::string::npos ? std::nullopt : parseInt(value.substr(0, bar));
    if (!score) return std::nullopt;
    return LeaderboardEntry{key, *score, value.substr(bar + 1)};
}

std::vector<LeaderboardEntry> rankedResults(const online::SharedGroup& room) {
    std::vector<LeaderboardEntry> results;
    // Goes by members, because the same map also holds the room's settings. Members without a
    // readable result are left out.
    for (const std::string& member : room.members) {
        const auto record = room.data.find(member);
        if (record == room.data.end()) continue;
        if (auto entry = ParseEntry(member, record->second.value)) results.push_back(std::move(*entry));
    }
    std::ranges::sort(results, {},
                      [](const LeaderboardEntry& entry) { return std::tie(entry.Score, entry.AccountId); });
    return results;
}

int nextRoomIndex(int stored, int roomWindow) {
    // The zero case also avoids a division by zero. With a window of 3, index 2 is followed by 0;
    // with -1 the remainder is always 0.
    return roomWindow == 0 ? stored + 1 : (stored + 1) % roomWindow;
}

std::string roomIdOf(const std::string& host, std::string_view index) {
    return "room_" + host + std::string(index);
}

std::optional<double> secondsStillBusy(const online::SharedGroup& room, TimePoint now) {
    const auto limit = room.data.find("levelTimeLimit");
    const auto length = limit == room.data.end() ? std::nullopt : parseInt(limit->second.value);
    // Entries beyond the setting keys are weighed against the members: 6 entries leave 1, which is
    // below 2 members, so the time decides. The signed sizes keep the difference from wrapping
    // when there are fewer than 5 entries.
    if (!length || std::ssize(room.data) - RoomSettings::keyCount >= std::ssize(room.members)) return std::nullopt;
    // A limit of 60 written 45 seconds ago leaves 15; from 60 seconds on the room is free.
    const double left = *length - secondsBetween(limit->second.lastUpdated, now);
    return left > 0 ? std::optional(left) : std::nullopt;
}

} // namespace pinvale::BackEnd
