/*
 * Turns one catalog entry into a collection: the title, indices and thumbnail come from the
 * display property, the rest from the description.
 */
#include "userlevels/LevelCollection.h"

#include "platform/core/Strings.h"

namespace pinvale {

LevelCollection LevelCollection::fromCatalog(const BackEnd::DisplayProperty& dp, std::string_view description) {
    const auto fields = split(description, '|');
    // The index test covers a short description: "a,b|500" gives a prize of 500, and 0 for
    // difficulty and category.
    const auto numberAt = [&](std::size_t index) {
        return index < fields.size() ? parseInt(fields[index]).value_or(0) : 0;
    };

    LevelCollection collection;
    collection.name = dp.levelTitle;
    collection.startIndex = dp.category;
    collection.endIndex = dp.category2;
    collection.collectionIndex = dp.categoryIndex;
    collection.thumbnailCode = dp.levelObjects;
    collection.levelIds = split(fields.front(), ',');
    collection.totalPrize = numberAt(1);
    collection.difficulty = numberAt(2);
    collection.category = numberAt(3);
    return collection;
}

} // namespace pinvale
