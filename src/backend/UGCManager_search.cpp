/*
 * Runs the catalogue searches for player levels, collections, speedruns and the level of the day,
 * and turns the answers into the game's own objects. The search methods build a request with a
 * `query` function and pass it to BackEndManager, whose answer comes back through a callback.
 * Player levels arrive page by page: requestPage carries a PageChain from one answer to the next.
 * Collections, speedruns and the level of the day go through searchSome, which filters the items
 * and decides between found and not found. Results for these land in objects shared with the
 * caller, filled before the caller's action runs.
 */
#include "backend/BackEndManager.h"
#include "backend/UGCManager.h"
#include "levelcode/levelCreator.h"
#include "platform/core/Dates.h"
#include "platform/core/Strings.h"
#include "platform/storage/Preferences.h"
#include "shell/UIManager.h"
#include "userlevels/LevelCollection.h"

namespace pinvale::BackEnd {
namespace {

using Items = std::vector<online::Item>;

constexpr const char* searchFailed = "Somthing went wrong";

/// The pages of one level search.
struct PageChain {
    online::SearchRequest request;
    std::optional<int> stillWanted; ///< Absent when every page is.
    std::shared_ptr<UGCLevels> levelList;
    OnLevelPage onPage;
    online::OnError onError;
};

// Asks for one page and, from its answer, for the next, until the token is empty or enough has
// been asked for. With 120 wanted and a count of 50, the requests ask for 50, 50 and 20 while
// `stillWanted` goes 70, 20, 0. An error ends the chain through `onError`; pages already added
// stay in `levelList`.
void requestPage(const PageChain& chain) {
    // The callback owns a copy of the chain, since the caller's is gone when the answer comes. It
    // is mutable because it moves that copy on to the next page.
    const auto onAnswer = [next = chain](const online::SearchPage& answer) mutable {
        const UGCLevels page = levelsOf(answer.items);
        next.levelList->insert(next.levelList->end(), page.begin(), page.end());

        // What was asked for counts, not what came.
        if (next.stillWanted) {
            *next.stillWanted -= *next.request.count;
            // Trims the last request to the remainder: with 20 left, a count of 50 becomes 20.
            // Nothing left gives 0, which ends the chain below.
            next.request.count = std::min(next.request.count, next.stillWanted);
        }
        next.request.continuationToken = answer.continuationToken;

        // The count is read even when there is no limit, so the request must come with one.
        // Without a limit it stays the same, and an empty token is what ends a chain with a
        // positive count.
        const bool finished = answer.continuationToken.empty() || *next.request.count <= 0;
        // By now `levelList` holds this page too, so the callback can use either. It runs before
        // the next request goes out, which keeps the pages in order.
        callIfSet(next.onPage, page, finished);
        if (!finished) requestPage(next);
    };
    BackEndManager::instance->SearchItems(chain.request, onAnswer, chain.onError);
}

/// What the player is told when a search finds nothing, and when it fails. An empty text is not shown.
struct Excuses {
    std::string notFound;
    std::string failed;
};

/// Hands `take` at least one item and runs `onFound`, or else makes an excuse and runs `onNotFound`.
void searchSome(const online::SearchRequest& request, const Excuses& excuses, std::function<void(const Items&)> take,
                Action onFound, Action onNotFound) {
    // Shared by an empty answer and a failed request, so `onNotFound` runs in both cases and the
    // caller can tell them apart only by the message shown.
    const auto giveUp = [onNotFound](const std::string& message) {
        if (!message.empty()) UIManager::instance->showMessage(message, ErrorMessage, true);
        callIfSet(onNotFound);
    };
    // Everything is captured by copy because the answer may come after searchSome has returned and
    // its reference parameters are gone.
    const auto onAnswer = [=](const online::SearchPage& page) {
        Items items;
        // Items without a payload are dropped before the emptiness test, so an answer made up of
        // nothing else counts as not found.
        std::ranges::copy_if(page.items, std::back_inserter(items), hasPayload);
        if (items.empty()) return giveUp(excuses.notFound);
        // Must come before `onFound`, which expects the caller's objects to be filled.
        take(items);
        callIfSet(onFound);
    };
    BackEndManager::instance->SearchItems(request, onAnswer, [=](const online::Error&) { giveUp(excuses.failed); });
}

// Copies the catalogue fields and leaves `levelIDsList`, `levels` and `speedrunUIPart` as they
// were. A caller that needs the ids one by one has to split `levelIDs` itself.
void fill(UGCSpeedrun& speedrun, const online::Item& item) {
    speedrun.itemID = item.id;
    speedrun.levelIDs = online::neutralText(item.description);
    speedrun.creatorID = item.creatorEntityId;
    speedrun.displayProperty = item.displayProperties;
    speedrun.creationDate = item.creationDate;
}

} // namespace

SearchContext UGCManager::searchContext() const {
    // Two clocks meet here: `now` is the device's, while `dayStart` is worked out from the
    // server's time and the device's UTC offset.
    return {.contentVersion = levelCreator::version,
            .featured = featured,
            .moderationTime = std::chrono::minutes(ModerationTime),
            .now = deviceClock().now(),
            .dayStart = startOfLocalDay(backendTime, deviceClock().utcOffset()),
            .lastDate = parseIso8601(prefs().getText("lastDate")),
            .firstDate = parseIso8601(prefs().getText("firstDate"))};
}

void UGCManager::SearchUGCItems(const LevelSearch& search, std::shared_ptr<UGCLevels> levelList,
                                OnLevelPage onLevelListUpdated, OnError onLevelListError) {
    // Zero or a negative count means no limit, so the chain runs through all pages.
    const auto wanted = search.itemsCount > 0 ? std::optional(search.itemsCount) : std::nullopt;
    // The context is read once, for the first request. Later pages reuse that request with a new
    // token and perhaps a smaller count, so its filters stay the same throughout the search.
    requestPage({query::playerLevels(search, searchContext()), wanted, std::move(levelList),
                 std::move(onLevelListUpdated), std::move(onLevelListError)});
}

void UGCManager::SearchUGCItemByCode(const std::string& code, OnPage onSearchUGCItemByCode,
                                     OnError onSearchUGCItemByCodeError) {
    BackEndManager::instance->SearchItems(query::playerLevelByCode(code, levelCreator::version),
                                          std::move(onSearchUGCItemByCode), std::move(onSearchUGCItemByCodeError));
}

void UGCManager::SearchChallangeLevel(int index, OnPage OnSuccessAction, OnError OnErrorAction) {
    BackEndManager::instance->SearchItems(query::roomLevel(index), std::move(OnSuccessAction),
                                          std::move(OnErrorAction));
}

void UGCManager::SearchCollectionLevels(double startIndex, double endIndex,
                                        online::OnSuccess<UGCLevels> onLevelListUpdated, OnError onLevelListError) {
    const auto onAnswer = [this, onLevelListUpdated](const online::SearchPage& page) {
        const UGCLevels levels = levelsOf(page.items);
        for (const auto& level : levels) {
            // A level made with a newer creator version stays in the list, but its code gives way
            // to the placeholder. A level of exactly this version keeps its own code.
            if (level->displayProperty.version > levelCreator::version) level->code = placeholderCode;
        }
        callIfSet(onLevelListUpdated, levels);
    };
    BackEndManager::instance->SearchItems(query::collectionLevels(startIndex, endIndex), onAnswer,
                                          std::move(onLevelListError));
}

void UGCManager::SearchCollections(Action onCollectionsFound, Action onCollectionsNotFound,
                                   std::shared_ptr<std::vector<std::shared_ptr<LevelCollection>>> collections) {
    const auto take = [this, collections](const Items& items) {
        for (const online::Item& item : items) {
            auto collection =
                LevelCollection::fromCatalog(item.displayProperties, online::neutralText(item.description));
            collection.itemID = item.id;
            // The fraction is cut off before the comparison below: if the creator version is 5, a
            // collection marked 5.9 becomes 5 and keeps its thumbnail.
            collection.version = truncateToInt(item.displayProperties.version);
            if (collection.version > levelCreator::version) collection.thumbnailCode = placeholderCode;
            // Appends without clearing, so a repeated search into the same vector adds to what it
            // already holds.
            collections->push_back(std::make_shared<LevelCollection>(std::move(collection)));
        }
    };
    searchSome(query::collections(development), {"Collections not found", searchFailed}, take, onCollectionsFound,
               onCollectionsNotFound);
}

void UGCManager::SearchSpeedrun(std::shared_ptr<UGCSpeedrun> ugcSpeedrun, Action onSpeedrunFound,
                                Action onSpeedrunNotFound) {
    // `front()` needs an item, and searchSome calls `take` only with at least one. Further items
    // are ignored.
    const auto take = [ugcSpeedrun](const Items& items) { fill(*ugcSpeedrun, items.front()); };
    searchSome(query::newest(itemKind::dailySpeedrun), {"Speedrun not found", searchFailed}, take, onSpeedrunFound,
               onSpeedrunNotFound);
}

void UGCManager::SearchNormalSpeedruns(std::shared_ptr<std::vector<std::shared_ptr<UGCSpeedrun>>> ugcSpeedruns,
                                       Action onSpeedrunFound, Action onSpeedrunNotFound) {
    const auto take = [ugcSpeedruns](const Items& items) {
        for (const online::Item& item : items) {
            // The reference is to the speedrun itself, not to its slot in the vector, so it does
            // not depend on where the vector keeps its pointers.
            UGCSpeedrun& speedrun = *ugcSpeedruns->emplace_back(std::make_shared<UGCSpeedrun>());
            fill(speedrun, item);
            // Dropping empty pieces means that doubled or trailing blanks do not produce empty
            // level ids.
            speedrun.levelIDsList = split(speedrun.levelIDs, ' ', EmptyPieces::Drop);
        }
    };
    searchSome(query::speedruns(), {"Speedruns not found", searchFailed}, take, onSpeedrunFound, onSpeedrunNotFound);
}

void UGCManager::SearchLevelOfTheDay(std::shared_ptr<UGCLevel> ugcLevel, Action onLevelFound, Action onLevelNotFound) {
    // Overwrites the level in place, so all holders of the shared pointer see the new one.
    const auto take = [ugcLevel](const Items& items) { *ugcLevel = *UGCLevel::fromItem(items.front()); };
    searchSome(query::newest(itemKind::levelOfTheDay), {"Level Of The Day not found", ""}, take, onLevelFound,
               onLevelNotFound);
}

} // namespace pinvale::BackEnd
