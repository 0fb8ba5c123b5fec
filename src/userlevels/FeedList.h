#pragma once

#include "backend/CatalogQueries.h"
#include "userlevels/SwipeList.h"

namespace pinvale {

/// The main feeds and the tabs of a profile. The values are stored in preferences.
enum class SearchTypes {
    Default,
    Mixed, ///< Has no list of its own, and opens as `Default`.
    MostLiked7D,
    MostLiked30D,
    MostLiked365D,
    LastPlayed,
    ByCreator,
    ByCreatorPopular,
    Liked,
    Oldest,
};

constexpr bool isPopularFeed(SearchTypes kind) {
    return kind >= SearchTypes::MostLiked7D && kind <= SearchTypes::MostLiked365D;
}

constexpr bool isProfileTab(SearchTypes kind) {
    return kind >= SearchTypes::LastPlayed && kind <= SearchTypes::Liked;
}

constexpr bool isCreatorTab(SearchTypes kind) {
    return kind == SearchTypes::ByCreator || kind == SearchTypes::ByCreatorPopular;
}

BackEnd::SearchUGCItemsType getSearchType(SearchTypes kind);

/// The levels of one feed or tab, and how far their loading has come. A new search starts a new list.
struct FeedList : SwipeList {
    /// A tab begins with a second placeholder: the screen on which the profile's header is seen.
    explicit FeedList(SearchTypes kind);

    SearchTypes kind;
    bool isLoading = false;
    bool loadedSomething = false;                    ///< The latest request has delivered a level.
    std::shared_ptr<BackEnd::UGCLevel> lastReceived; ///< Kept or not; the next request goes on behind it.

    /// The request for the levels that follow those received so far, less its page sizes.
    BackEnd::LevelSearch nextSearch() const;
};

/// Widens the stretch of creation dates that the `Oldest` feed has shown, and will not ask for again.
void markSeenInOldestFeed(TimePoint creationDate);

} // namespace pinvale
