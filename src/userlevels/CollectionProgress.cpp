/*
 * Links levels and collections to the player's solved records and derives from them which levels
 * are open. Records are looked up by a level's levelObjects or by a collection's completion ID,
 * and all of them live in SolvedLevelsManager. unlockReachedLevels also leaves each level's record
 * in its sfd field.
 */
#include "userlevels/CollectionProgress.h"

#include "backend/SolvedLevelsManager.h"
#include "platform/core/Dates.h"

namespace pinvale {
namespace {

BackEnd::SolvedLevelsManager& records() {
    return *BackEnd::SolvedLevelsManager::instance;
}

/// Its levels are there to be looked at, in any order.
bool isGallery(const LevelCollection& collection) {
    return collection.name == "ART" || collection.name == "INTERACTIVE ART";
}

} // namespace

std::shared_ptr<BackEnd::SolvedFileData> solvedRecordOf(const BackEnd::UGCLevel& level) {
    return records().GetSFD(level.displayProperty.levelObjects);
}

bool isCollected(const BackEnd::UGCLevel& level) {
    const auto record = solvedRecordOf(level);
    return record && record->collected != 0;
}

bool isBonusSettled(const LevelCollection& collection) {
    // The record's mere existence settles the bonus, whatever its collected value.
    return records().GetSFD(collection.completionRecordID()) != nullptr;
}

void addSolvedRecord(const std::string& itemID, int collected, bool fromCollection) {
    records().AddSolvedData(std::make_shared<BackEnd::SolvedFileData>(
        BackEnd::SolvedFileData{.solvedDate = formatDate(deviceClock().now(), DateForm::UsDayAndTime),
                                .itemID = itemID,
                                .collected = collected,
                                .fromCollection = fromCollection}));
}

void adoptSolvedRecord(const BackEnd::UGCLevel& level, std::optional<int> collected) {
    const std::string& id = level.displayProperty.levelObjects;
    // The back end and the device may each hold a copy, or neither. Both are changed through their
    // shared pointers, so that they agree on fromCollection.
    for (const auto& copy : {records().GetSFDBackend(id), records().GetSFDLocal(id)}) {
        if (!copy) continue;
        copy->fromCollection = true;
        // Without a given value, each copy keeps its own.
        copy->collected = collected.value_or(copy->collected);
    }
    records().SaveSolvedData();
}

int unlockReachedLevels(const LevelCollection& collection, Counting counting) {
    const auto& levels = collection.levels;
    int reached = 0;
    for (int index = 0; index < std::ssize(levels); ++index) {
        const auto& record = levels[index]->sfd = solvedRecordOf(*levels[index]);
        // This is the place after the last counted record, not a number of records: records at
        // indexes 0 and 3 give 4.
        if (record && (record->fromCollection || counting == Counting::AnyRecord)) reached = index + 1;
    }
    for (int index = 0; index < std::ssize(levels); ++index) {
        // The bound includes the level after the last counted one: reached = 4 opens indexes 0 to
        // 4, gaps included. With reached = 0 only a gallery opens anything, and no level is ever
        // locked again here.
        if (isGallery(collection) || (reached > 0 && index <= reached)) levels[index]->unlocked = true;
    }
    return reached;
}

} // namespace pinvale
