#pragma once

#include "userlevels/LevelCollection.h"

// What the solved records say about the levels of a collection. A level's record is kept under the id of the published
// level that it copies, so the feed and the collections share it.
namespace pinvale {

/// Null while the level is neither solved nor skipped.
std::shared_ptr<BackEnd::SolvedFileData> solvedRecordOf(const BackEnd::UGCLevel& level);

/// Solved for coins, and not just skipped.
bool isCollected(const BackEnd::UGCLevel& level);

/// The bonus has been paid or lost.
bool isBonusSettled(const LevelCollection& collection);

/// Adds a record dated now.
void addSolvedRecord(const std::string& itemID, int collected, bool fromCollection);

/// Makes a level's existing record one of collection play; `collected` replaces its coins if given.
void adoptSolvedRecord(const BackEnd::UGCLevel& level, std::optional<int> collected = std::nullopt);

enum class Counting { AnyRecord, CollectionPlay };

/// Refreshes each level's `sfd`, and unlocks all up to the one after the last that has a record which counts. The
/// galleries are unlocked throughout. Returns the index of that following level, which is 0 without such a record and
/// may be the number of levels.
int unlockReachedLevels(const LevelCollection& collection, Counting counting);

} // namespace pinvale
