/*
 * Turns the service's items into levels, dropping those without a neutral-language description,
 * where the level's code is kept.
 */
#include "backend/UGCLevel.h"

namespace pinvale::BackEnd {

bool hasPayload(const online::Item& item) {
    // Tests for the entry, not its text, so an empty description still passes.
    return item.description.contains(online::neutralLanguage);
}

std::shared_ptr<UGCLevel> UGCLevel::fromItem(const online::Item& item) {
    if (!hasPayload(item)) return nullptr;
    auto level = std::make_shared<UGCLevel>();
    level->itemID = item.id;
    level->code = online::neutralText(item.description);
    level->creatorID = item.creatorEntityId;
    level->displayProperty = item.displayProperties;
    level->likeCount = item.ratingCount;
    level->creationDate = item.creationDate;
    return level;
}

UGCLevels levelsOf(const std::vector<online::Item>& items) {
    UGCLevels levels;
    for (const online::Item& item : items) {
        // Skipped items leave no gap, so positions may differ from those in `items`.
        if (auto level = UGCLevel::fromItem(item)) levels.push_back(std::move(level));
    }
    return levels;
}

} // namespace pinvale::BackEnd
