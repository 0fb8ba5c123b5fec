/*
 * Records players' values and reads the boards ranked by them. update() checks the name and the
 * period, and putScore() then changes the scores row and the counts in standings together. Reads
 * take a given version or the current one; top() skips rows by offset, while aroundCaller() finds
 * the caller's place from the counts and reads the rows on both sides of it.
 */
#include "service/rules/Statistics.h"

#include <algorithm>
#include <array>

#include "platform/core/Numbers.h"
#include "service/rules/Accounts.h"
#include "service/rules/Standings.h"

namespace pinvale::service::statistics {
namespace {

constexpr std::uint32_t firstVersion = 1;
constexpr int maxRows = 100;
constexpr std::array<std::string_view, 6> ranks{"RankIron", "RankBronze",   "RankSilver",
                                                "RankGold", "RankPlatinum", "RankDiamond"};

enum class Aggregation { Maximum, Last };

// Converting the number back rejects other spellings of it: "Speedrun12" passes, while
// "Speedrun012" could at best parse to 12, which no longer matches.
bool isPublishedSpeedrun(std::string_view name) {
    constexpr std::string_view prefix = "Speedrun";
    if (!name.starts_with(prefix)) return false;
    name.remove_prefix(prefix.size());
    const auto number = parseInt(name);
    return number && std::to_string(*number) == name;
}

// Also the check on which names a player may write. For streaks and ranks a new value replaces the
// old one; for the rest it has to be larger.
Aggregation aggregationOf(const std::string& name) {
    require(name != crowns, ErrorCode::Forbidden, "Only the server awards crowns");
    if (name == streaks || std::ranges::count(ranks, name) > 0) return Aggregation::Last;
    require(name == dailySpeedrun || name == "Highscore" || isPublishedSpeedrun(name), ErrorCode::Invalid,
            "There is no such statistic");
    return Aggregation::Maximum;
}

std::uint32_t currentVersion(Store& store, const std::string& name) {
    const auto row = store.query("SELECT version FROM periods WHERE statistic = ?", {name});
    return row ? static_cast<std::uint32_t>(row.int64(0)) : firstVersion;
}

struct Score {
    int value;
    standings::Standing standing;
};

std::optional<Score> scoreOf(Store& store, const std::string& name, std::uint32_t version,
                             const std::string& playerId) {
    const auto row =
        store.query("SELECT value, standing FROM scores WHERE statistic = ? AND version = ? AND player = ?",
                    {name, version, playerId});
    return row ? std::optional(Score{row.integer(0), row.int64(1)}) : std::nullopt;
}

void putScore(Store& store, const std::string& name, std::uint32_t version, const std::string& playerId, int value,
              const std::optional<Score>& before) {
    // The old standing has to leave the counts, or the player would be counted twice. The new one
    // is made while the arguments are built, so before the row is written.
    if (before) standings::remove(store, name, version, before->standing);
    store.run("INSERT OR REPLACE INTO scores (statistic, version, player, value, standing) VALUES (?, ?, ?, ?, ?)",
              {name, version, playerId, value, standings::add(store, name, version, value)});
}

/// The rows of a board from its `first` standing on, or the `count` rows before it.
void addRows(Store& store, const std::string& name, std::uint32_t version, standings::Standing first, int count,
             bool before, int position, std::vector<online::BoardRow>& rows) {
    constexpr const char* rowsFrom =
        "SELECT player, (SELECT name FROM players WHERE id = player), value FROM scores"
        " WHERE statistic = ? AND version = ? AND standing >= ? ORDER BY standing LIMIT ?";
    constexpr const char* rowsBefore =
        "SELECT player, (SELECT name FROM players WHERE id = player), value FROM scores"
        " WHERE statistic = ? AND version = ? AND standing < ? ORDER BY standing DESC LIMIT ?";
    const auto start = rows.size();
    for (auto row = store.query(before ? rowsBefore : rowsFrom, {name, version, first, count}); row; row.next()) {
        rows.push_back({row.text(0), row.optionalText(1), 0, row.integer(2)});
    }
    // The rows before `first` were read nearest first. Only those added here are turned round, as
    // the vector may already hold others.
    if (before) std::reverse(rows.begin() + static_cast<std::ptrdiff_t>(start), rows.end());
    for (auto row = rows.begin() + static_cast<std::ptrdiff_t>(start); row != rows.end(); ++row) {
        // Going back, `position` is the place just after the last row: with 7 and three rows, the
        // distances to the end are 3, 2 and 1, which gives 4, 5 and 6.
        row->position = before ? position - static_cast<int>(rows.end() - row) : position++;
    }
}

void requireRowCount(int count) {
    require(1 <= count && count <= maxRows, ErrorCode::Invalid, "A board is read 1 to 100 rows at a time");
}

} // namespace

void update(Context& context, const std::string& name, int value, const Version& version) {
    const Aggregation aggregation = aggregationOf(name);
    const std::uint32_t current = currentVersion(context.store, name);
    // An omitted version means the current one. In period 3, a write for 2 or for 4 is refused.
    require(version.value_or(current) == current, ErrorCode::Conflict, "This period is over");
    const auto before = scoreOf(context.store, name, current, context.caller.id);
    // An equal value changes nothing under either aggregation, so the player keeps the earlier
    // standing and its place among ties.
    const bool changes = !before || (aggregation == Aggregation::Last ? value != before->value : value > before->value);
    if (changes) putScore(context.store, name, current, context.caller.id, value, before);
}

online::Board top(Context& context, const std::string& name, int start, int count, const Version& version) {
    requireRowCount(count);
    require(start >= 0, ErrorCode::Invalid, "A board starts at position 0");
    const std::uint32_t read = version.value_or(currentVersion(context.store, name));
    return {ranking(context.store, name, read, start, count), read};
}

online::Board aroundCaller(Context& context, const std::string& name, int count, const Version& version) {
    requireRowCount(count);
    const std::uint32_t read = version.value_or(currentVersion(context.store, name));
    const auto own = scoreOf(context.store, name, read, context.caller.id);
    // No score comes after every score.
    const standings::Standing standing = own ? own->standing : standings::last;
    // Positions count from 0, so a caller without a score on a board of 40 comes after everyone,
    // at 40.
    const int position =
        own ? standings::countBefore(context.store, name, read, standing) : standings::size(context.store, name, read);
    // The caller's own row takes one of the `count`: 10 gives up to 5 above and 4 below, 5 gives 2
    // and 2. Rows lacking above are not made up for below.
    const int above = std::min(position, count / 2);
    const int below = (count - 1) / 2;

    online::Board board{{}, read};
    addRows(context.store, name, read, standing, above, true, position, board.rows);
    if (own) addRows(context.store, name, read, standing, 1 + below, false, position, board.rows);
    // This row exists only in the answer; nothing is stored for the caller.
    if (!own) board.rows.push_back({context.caller.id, accounts::own(context).displayName, position, 0});
    return board;
}

std::vector<online::BoardRow> ranking(Store& store, const std::string& name, std::uint32_t version, int start,
                                      int count) {
    std::vector<online::BoardRow> rows;
    auto row = store.query(
        "SELECT player, (SELECT name FROM players WHERE id = player), value FROM scores"
        " WHERE statistic = ? AND version = ? ORDER BY standing LIMIT ? OFFSET ?",
        {name, version, count, start});
    for (; row; row.next()) rows.push_back({row.text(0), row.optionalText(1), start++, row.integer(2)});
    return rows;
}

// Goes straight to putScore(), since aggregationOf() refuses crowns. The version is fixed, so
// crowns add up on one board: the first gives 1, and 4 become 5.
void awardCrown(Store& store, const std::string& playerId) {
    const auto before = scoreOf(store, crowns, firstVersion, playerId);
    putScore(store, crowns, firstVersion, playerId, before ? before->value + 1 : 1, before);
}

} // namespace pinvale::service::statistics
