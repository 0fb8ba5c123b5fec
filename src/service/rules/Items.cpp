/*
 * Maps catalog items to and from rows of the `items` table. Reading goes by column position and
 * writing by the order of the bound values, so a change to a column list has to be matched in the
 * code that reads or fills it.
 */
#include "service/rules/Items.h"

#include "service/wire/Codec.h"

namespace pinvale::service::items {

// The indexes follow the select list in `columns`: 4 to 16 fill the display properties in order,
// and 18, the creation date, fills both dates because the list has no separate date of change.
online::Item fromRow(const Rows& row) {
    return {
        .id = row.text(0),
        .type = online::NewItem().type,
        .contentType = row.text(1),
        .title = wire::decode<online::TextMap>(row.text(2)),
        .description = wire::decode<online::TextMap>(row.text(3)),
        .displayProperties = {row.text(4), row.text(5), row.text(6), row.text(7), row.text(8), row.text(9),
                              row.text(10), row.number(11), row.number(12), row.number(13), row.number(14),
                              row.number(15), row.text(16)},
        .creatorEntityId = row.text(17),
        .creationDate = row.time(18),
        .lastModifiedDate = row.time(18),
        .ratingCount = row.integer(19),
        .moderation = static_cast<online::ModerationStatus>(row.integer(20)),
    };
}

TimePoint insert(Store& store, const std::string& id, const online::NewItem& item, const std::string& creatorEntity,
                 TimePoint time) {
    const std::string title = online::neutralText(item.title);
    // Over no rows `max` still yields one row, holding NULL, so an unused title leaves `time` as
    // it is. With the newest item at 5000 ms, a `time` of 4000 becomes 5001, while 6000 stays.
    if (const auto newest = store.query("SELECT max(created) FROM items WHERE title = ?", {title}); !newest.isNull(0)) {
        time = std::max(time, newest.time(0) + std::chrono::milliseconds(1));
    }
    const online::DisplayProperty& shown = item.displayProperties;
    // `title` holds the neutral text that the query above compares, while `titles` keeps the whole
    // encoded map.
    store.run(
        "INSERT INTO items (id, content_type, title, creator, created, listed, moderation, titles, descriptions,"
        " levelCode, creatorDisplayName, creatorAccountID, propertyOne, propertyTwo, levelTitle, levelObjects,"
        " version, category, category2, categoryIndex, prize, hintCode)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {id,
         item.contentType,
         title,
         creatorEntity,
         time,
         item.publish && !item.hidden,
         static_cast<int>(item.moderation.value_or(online::ModerationStatus::NotSet)),
         wire::encode(item.title),
         wire::encode(item.description),
         shown.levelCode,
         shown.creatorDisplayName,
         shown.creatorAccountID,
         shown.propertyOne,
         shown.propertyTwo,
         shown.levelTitle,
         shown.levelObjects,
         shown.version,
         shown.category,
         shown.category2,
         shown.categoryIndex,
         shown.prize,
         shown.hintCode});
    return time;
}

} // namespace pinvale::service::items
