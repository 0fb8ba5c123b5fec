#pragma once

#include "service/store/Store.h"

/// Where each score stands on its board, kept so that a place is found without counting the scores ahead of it.
///
/// A standing orders a board: higher values first and, among equal values, the earlier write. It packs the value's
/// distance from the largest value above the board's count of writes, and so is unique on its board. Beside the scores,
/// a tree of counts holds for every prefix of sixteen bits' width and less how many standings share it.
namespace pinvale::service::standings {

using Standing = std::int64_t;

/// Larger than every standing.
inline constexpr Standing last = std::numeric_limits<Standing>::max();

/// The standing of a new write of `value`, counted in. The scores row is the caller's to write.
Standing add(Store& store, const std::string& statistic, std::uint32_t version, int value);
void remove(Store& store, const std::string& statistic, std::uint32_t version, Standing standing);

/// How many scores stand before `standing` (which need not be on the board), and how many there are.
int countBefore(Store& store, const std::string& statistic, std::uint32_t version, Standing standing);
int size(Store& store, const std::string& statistic, std::uint32_t version);

/// Forgets the boards of the versions before `version`, whose scores are gone.
void dropVersionsBefore(Store& store, const std::string& statistic, std::uint32_t version);

} // namespace pinvale::service::standings
