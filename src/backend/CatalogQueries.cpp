/*
 * Builds search requests as filter text with an order and an optional count. Small helpers each
 * return one clause; those that extend a filter begin with " and " or are empty, so they can be
 * appended to a content type condition in any combination. The player level feed combines most of
 * them from the caller's search and context, while the other queries use a fixed shape. Nothing
 * here sends a request or keeps state.
 */
#include "backend/CatalogQueries.h"

#include "platform/core/Dates.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

namespace pinvale::BackEnd {
namespace {

using enum SearchUGCItemsType;
using online::SearchRequest;

constexpr int listLength = 50;
constexpr const char* newestFirst = "lastModifiedDate desc";
constexpr const char* mostLikedFirst = "rating/totalCount desc,lastModifiedDate desc";
constexpr const char* byIndex = "DisplayProperties/categoryIndex asc";

SearchRequest request(const ItemKind& kind, std::string filter, std::string order, std::optional<int> count = {}) {
    return {kind.title, std::move(filter), std::move(order), count, ""};
}

// A doubled quote stands for one quote inside a filter literal: `it's` becomes `it''s` and cannot
// end the literal early.
std::string escaped(std::string_view text) {
    return replaceAll(text, "'", "''");
}

std::string date(TimePoint time) {
    return formatDate(time, DateForm::Iso);
}

std::string isKind(const ItemKind& kind) {
    return fmt::format("ContentType eq '{}'", kind.contentType);
}

// Items of the first content type are older than content versions, so the version binds only the second.
std::string isPlayerLevel(int contentVersion) {
    // `and` binds tighter than `or`, which ties the version to the second type alone. The outer
    // parentheses make appended clauses apply to both types.
    return fmt::format(
        "(ContentType eq 'PlayerGeneratedLevel' or ContentType eq 'PlayerGeneratedLevel2'"
        " and DisplayProperties/version le {0})",
        contentVersion);
}

std::string andCode(std::string_view code) {
    return fmt::format(" and DisplayProperties/levelCode eq '{0}'", escaped(code));
}

std::string andCreator(std::string_view accountID) {
    return fmt::format(" and DisplayProperties/creatorAccountID eq '{0}'", escaped(accountID));
}

std::string andCreatedBefore(TimePoint time) {
    return fmt::format(" and CreationDate lt {0}", date(time));
}

std::string andCreatedAfter(TimePoint time) {
    return fmt::format(" and CreationDate gt {0}", date(time));
}

std::string andIndexWithin(int first, int last) {
    return fmt::format(" and (DisplayProperties/categoryIndex ge {0} and DisplayProperties/categoryIndex le {1})",
                       first, last);
}

// Continues a feed behind its last level. With a like count of 12, it admits levels with fewer
// than 12 likes, and those with exactly 12 that were created before the date. Without a count the
// date alone decides; without a date there is no condition, even if a count is set.
std::string andBehindLastLevel(const LevelSearch& search) {
    if (!search.dateCondition) return "";
    if (!search.ratingTotalCount) return andCreatedBefore(*search.dateCondition);
    return fmt::format(" and (rating/totalCount lt {0}  or (rating/totalCount eq {0} and CreationDate lt {1} ))",
                       *search.ratingTotalCount, date(*search.dateCondition));
}

// Leaves out what was created strictly between the two dates; a level created exactly at either
// one still matches. Both dates are needed, otherwise nothing is left out.
std::string andNotShown(const SearchContext& context) {
    if (!context.lastDate || !context.firstDate) return "";
    return fmt::format(" and (CreationDate le {0} or CreationDate ge {1})", date(*context.lastDate),
                       date(*context.firstDate));
}

std::string andOfType(const LevelSearch& search, const SearchContext& context) {
    switch (search.type) {
    case Default:
        break;
    case ByCreator:
    case ByCreatorPopular:
        return andCreator(search.accountID);
    case MostLiked7D:
        // The liked periods reach back from the current moment, not from the start of a day.
        return andCreatedAfter(addDays(context.now, -7));
    case MostLiked30D:
        return andCreatedAfter(addMonths(context.now, -1));
    case MostLiked365D:
        return andCreatedAfter(addYears(context.now, -1));
    case ByCreatorTodayCreated:
        return andCreator(search.accountID) + andCreatedAfter(context.dayStart);
    case Oldest:
        return andNotShown(context);
    }
    return "";
}

bool isOfOneCreator(SearchUGCItemsType type) {
    return type == ByCreator || type == ByCreatorPopular || type == ByCreatorTodayCreated;
}

bool isOrderedByLikes(SearchUGCItemsType type) {
    return type == ByCreatorPopular || type == MostLiked7D || type == MostLiked30D || type == MostLiked365D;
}

} // namespace

// Shifts to local time, cuts to midnight and shifts back. With an offset of +120 minutes, 23:30
// UTC is 01:30 of the next local day, which began at 22:00 UTC.
TimePoint startOfLocalDay(TimePoint time, std::chrono::minutes utcOffset) {
    return startOfDay(time + utcOffset) - utcOffset;
}

SearchRequest query::playerLevels(const LevelSearch& search, const SearchContext& context) {
    std::string filter = isPlayerLevel(context.contentVersion);
    // The creator feeds ignore the featured flag, so they also list levels without a prize.
    if (context.featured && !isOfOneCreator(search.type)) filter += " and DisplayProperties/prize gt 0";
    filter += andBehindLastLevel(search);
    // Other feeds hold a level back until it is older than moderationTime: with 60 minutes, one
    // created 40 minutes ago is not found yet. ByCreatorTodayCreated has no such delay.
    filter +=
        andCreatedBefore(search.type == ByCreatorTodayCreated ? context.now : context.now - context.moderationTime);
    filter += andOfType(search, context);
    return request(itemKind::playerLevel, filter, isOrderedByLikes(search.type) ? mostLikedFirst : newestFirst,
                   std::max(search.pageLenght, 1));
}

SearchRequest query::playerLevelByCode(std::string_view code, int contentVersion) {
    return request(itemKind::playerLevel, isPlayerLevel(contentVersion) + andCode(code), newestFirst);
}

// Finds the maximum by sorting downward on the category and asking for a single item.
SearchRequest query::highestPrizeCopy() {
    return request(itemKind::playerLevel, "(ContentType eq 'PlayerGeneratedLevel2')", "DisplayProperties/category desc",
                   1);
}

SearchRequest query::speedrunCopy(std::string_view code) {
    const auto isCopy = fmt::format(" and DisplayProperties/category eq {}", speedrunCopyCategory);
    return request(itemKind::collectionLevel, isKind(itemKind::collectionLevel) + andCode(code) + isCopy, newestFirst);
}

// Both ends are included, so equal indexes select a single category. The count is limited to
// listLength in ascending order, so a range with more levels loses its upper end.
SearchRequest query::collectionLevels(double startIndex, double endIndex) {
    const auto filter = fmt::format(
        "(ContentType eq 'CollectionLevel')"
        " and (DisplayProperties/category ge {0} and DisplayProperties/category le {1})",
        formatShortest(startIndex), formatShortest(endIndex));
    return request(itemKind::collectionLevel, filter, "DisplayProperties/category asc", listLength);
}

SearchRequest query::collections(bool everyIndex) {
    const auto range = everyIndex ? "" : andIndexWithin(1000, 3000);
    return request(itemKind::collection, isKind(itemKind::collection) + range, byIndex, listLength);
}

SearchRequest query::speedruns() {
    return request(itemKind::speedrun, isKind(itemKind::speedrun) + andIndexWithin(0, 100), byIndex, listLength);
}

SearchRequest query::roomLevel(int index) {
    const auto filter = fmt::format("(ContentType eq 'ChallangeLevel') and (DisplayProperties/category eq {0})", index);
    return request(itemKind::roomLevel, filter, "", 1);
}

SearchRequest query::newest(const ItemKind& kind) {
    return request(kind, isKind(kind), newestFirst, 1);
}

} // namespace pinvale::BackEnd
