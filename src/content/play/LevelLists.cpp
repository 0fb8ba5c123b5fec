/*
 * Turns the level lists that ship with the game into the forms the level sequence works with.
 * Built-in and seasonal lists become parsed settings, the best-of lists stay plain codes, and
 * collections become records like those of online levels. loadLevelLists appends collections to
 * what the sequence already holds, so it is meant to run once for each sequence.
 */
#include "content/play/PlayContent.h"
#include "levelformat/LevelDescription.h"
#include "play/LevelList.h"
#include "play/Mode2LevelMenager.h"
#include "userlevels/LevelCollection.h"

namespace pinvale::content {
namespace {

constexpr const char* ourName = "Pinvale";

LevelSettings settingsOf(std::string_view list) {
    LevelSettings settings;
    for (const ListedLevel& level : loadLevelList(list)) {
        // The layout is parsed from the code, while the side and the hint are taken from the
        // list's entry afterwards. An empty list gives empty settings.
        LevelsSetting& setting = *settings.emplace_back(LevelsSetting::fromCode(level.code));
        setting.Side = level.side;
        setting.hintCode = level.hintCode;
    }
    return settings;
}

std::vector<std::string> codesOf(std::string_view list) {
    std::vector<std::string> codes;
    for (const ListedLevel& level : loadLevelList(list)) codes.push_back(level.code);
    return codes;
}

/// The record that the online catalog would hold for a collection's level.
BackEnd::UGCLevel recordOf(const ListedLevel& level, double number) {
    BackEnd::UGCLevel record;
    // The id goes into two fields at once, and so does the hint code below, so that both places
    // agree.
    record.itemID = record.displayProperty.levelObjects = level.id;
    record.code = level.code;
    record.hintCode = record.displayProperty.hintCode = level.hintCode;
    record.displayProperty.creatorDisplayName = ourName;
    record.displayProperty.version = levelCodeVersion;
    // Holds the level's number within its collection's range, not the collection's own category.
    record.displayProperty.category = number;
    record.displayProperty.prize = level.prize;
    return record;
}

std::shared_ptr<LevelCollection> collectionOf(const ListedCollection& listed, std::size_t index) {
    const auto collection = std::make_shared<LevelCollection>();
    collection->name = listed.name;
    collection->collectionIndex = static_cast<double>(index);
    collection->startIndex = listed.startIndex;
    collection->difficulty = listed.difficulty;
    collection->category = listed.category;
    collection->version = levelCodeVersion;
    for (const ListedLevel& level : listed.levels) {
        // Worked out before the level is added, so it is the index of that level and ends as an
        // inclusive bound. With startIndex 10 and three levels it takes 10, 11 and 12, and each
        // value also numbers its record. A collection without levels leaves endIndex at its
        // default.
        collection->endIndex = collection->startIndex + static_cast<double>(collection->levels.size());
        collection->levels.push_back(std::make_shared<BackEnd::UGCLevel>(recordOf(level, collection->endIndex)));
        collection->levelIds.push_back(level.id);
        collection->totalPrize += level.prize;
        collection->thumbnailCode = level.code; // The last level tends to be the most striking.
    }
    return collection;
}

} // namespace

void loadLevelLists(Mode2LevelMenager& sequence) {
    sequence.Level = sequence.normalLevels = settingsOf("built-in");
    sequence.halloweenLevels = settingsOf("halloween");
    sequence.christmasLevels = settingsOf("christmas");
    sequence.bestOfLevels = codesOf("best-of");
    sequence.bestOfLevelsHardest = codesOf("best-of-hardest");
    sequence.bestOfLevelsSatisfying = codesOf("best-of-satisfying");
    sequence.bestOfLevelsAttractive = codesOf("best-of-attractive");
    for (const ListedCollection& listed : loadCollections()) {
        // The size is read before the new collection is added, so the first one gets index 0 in an
        // empty list.
        sequence.levelCollections.push_back(collectionOf(listed, sequence.levelCollections.size()));
    }
}

} // namespace pinvale::content
