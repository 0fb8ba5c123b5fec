/*
 * Maps feeds and profile tabs to the backend's search types, and builds the request that continues
 * a list. Most lists continue from the last level received, whose date and, for popular ones,
 * likes go into the search. The oldest feed instead records its progress as two dates in the
 * preferences.
 */
#include "userlevels/FeedList.h"

#include "platform/core/Dates.h"
#include "platform/host/Environment.h"
#include "platform/storage/Preferences.h"

namespace pinvale {

using BackEnd::SearchUGCItemsType;

SearchUGCItemsType getSearchType(SearchTypes kind) {
    switch (kind) {
    case SearchTypes::MostLiked7D:
        return SearchUGCItemsType::MostLiked7D;
    case SearchTypes::MostLiked30D:
        return SearchUGCItemsType::MostLiked30D;
    case SearchTypes::MostLiked365D:
        return SearchUGCItemsType::MostLiked365D;
    case SearchTypes::ByCreator:
        return SearchUGCItemsType::ByCreator;
    case SearchTypes::ByCreatorPopular:
        return SearchUGCItemsType::ByCreatorPopular;
    case SearchTypes::Oldest:
        return SearchUGCItemsType::Oldest;
    // `Mixed`, `LastPlayed` and `Liked` end up here as well.
    default:
        return SearchUGCItemsType::Default;
    }
}

FeedList::FeedList(SearchTypes kind) : kind(kind) {
    if (isProfileTab(kind)) codes.push_back(placeholderLevel());
}

BackEnd::LevelSearch FeedList::nextSearch() const {
    BackEnd::LevelSearch search;
    search.type = getSearchType(kind);
    // The first request has nothing to continue from, and the oldest feed does not page by the
    // last level.
    if (!lastReceived || kind == SearchTypes::Oldest) return search;

    search.dateCondition = lastReceived->creationDate;
    // Lists ranked by likes need the like count besides the date to mark the place reached.
    if (isPopularFeed(kind) || kind == SearchTypes::ByCreatorPopular) search.ratingTotalCount = lastReceived->likeCount;
    return search;
}

void markSeenInOldestFeed(TimePoint creationDate) {
    const auto moveBound = [&](const char* key, auto isBeyond) {
        // A bound that is missing or unreadable takes the first date that comes.
        const auto bound = parseIso8601(prefs().getText(key));
        if (!bound || isBeyond(creationDate, *bound - std::chrono::hours(1))) {
            prefs().setText(key, formatDate(creationDate, DateForm::Iso));
        }
    };
    moveBound("lastDate", std::less{});
    moveBound("firstDate", std::greater{});
}

} // namespace pinvale
