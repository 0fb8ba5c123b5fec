#include "service/rules/Standings.h"

#include <fmt/core.h>

#include "service/Refusal.h"

namespace pinvale::service::standings {
namespace {

/// The low bits of a standing count the writes to its board; the high ones hold the value, largest first.
constexpr int writeBits = 31;
constexpr std::int64_t maxWrites = (std::int64_t{1} << writeBits) - 1;
constexpr std::int64_t maxValue = std::numeric_limits<int>::max();

/// The tree's levels, 0 to 14, each four bits narrower than the one above it; the fifteenth, of whole standings, is
/// the scores' own index. A node is its prefix with a marker bit above it, which keeps the levels apart.
const std::string levels = "WITH RECURSIVE level(d) AS (SELECT 0 UNION ALL SELECT d + 1 FROM level WHERE d < 14) ";
constexpr const char* nodeOf = "((1 << (3 + 4 * d)) + ({} >> (4 * (15 - d))))";
constexpr const char* boardOf = "(SELECT id FROM boards WHERE statistic = ?1 AND version = ?2)";

std::string node(std::string_view standing) {
    return fmt::format(fmt::runtime(nodeOf), standing);
}

void addToCounts(Store& store, std::int64_t board, Standing standing, int difference) {
    static const std::string add =
        levels + fmt::format(
                     "INSERT INTO board_counts (board, node, count) SELECT ?1, {}, ?3 FROM level WHERE TRUE"
                     " ON CONFLICT DO UPDATE SET count = count + excluded.count",
                     node("?2"));
    store.run(add, {board, standing, difference});
}

} // namespace

Standing add(Store& store, const std::string& statistic, std::uint32_t version, int value) {
    const auto board = store.query(
        "INSERT INTO boards (statistic, version, writes) VALUES (?, ?, 1)"
        " ON CONFLICT DO UPDATE SET writes = writes + 1 RETURNING id, writes",
        {statistic, version});
    const std::int64_t id = board.int64(0);
    const std::int64_t writes = board.int64(1);
    require(writes <= maxWrites, ErrorCode::LimitReached, "This board has taken all the writes it can");
    const Standing standing = ((maxValue - value) << writeBits) + writes;
    addToCounts(store, id, standing, 1);
    return standing;
}

void remove(Store& store, const std::string& statistic, std::uint32_t version, Standing standing) {
    static const std::string findBoard = fmt::format("SELECT {}", boardOf);
    const std::int64_t board = store.query(findBoard, {statistic, version}).int64(0);
    addToCounts(store, board, standing, -1);
    static const std::string dropEmpty =
        levels +
        fmt::format("DELETE FROM board_counts WHERE board = ?1 AND count = 0 AND node IN (SELECT {} FROM level)",
                    node("?2"));
    store.run(dropEmpty, {board, standing});
}

int countBefore(Store& store, const std::string& statistic, std::uint32_t version, Standing standing) {
    // At each level, the nodes left of the standing's own under the same parent; then the standings left of it in its
    // group of sixteen.
    static const std::string sql = levels + fmt::format(
                                                "SELECT (SELECT coalesce(sum(count), 0) FROM level JOIN board_counts"
                                                " ON board = {0} AND node BETWEEN {1} & ~15 AND {1} - 1)"
                                                " + (SELECT count(*) FROM scores WHERE statistic = ?1 AND version = ?2"
                                                " AND standing BETWEEN ?3 & ~15 AND ?3 - 1)",
                                                boardOf, node("?3"));
    return store.count(sql, {statistic, version, standing});
}

int size(Store& store, const std::string& statistic, std::uint32_t version) {
    // The top level's nodes: 8 for the prefix 0 to 15 for the prefix 7.
    static const std::string sql = fmt::format(
        "SELECT coalesce(sum(count), 0) FROM board_counts WHERE board = {} AND node BETWEEN 8 AND 15", boardOf);
    return store.count(sql, {statistic, version});
}

void dropVersionsBefore(Store& store, const std::string& statistic, std::uint32_t version) {
    store.run("DELETE FROM boards WHERE statistic = ? AND version < ?", {statistic, version});
}

} // namespace pinvale::service::standings
