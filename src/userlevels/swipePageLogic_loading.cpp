/*
 * Finds the levels of the feeds and decides when they appear. A search goes from beginList through
 * search to pageReceiver, whose callback hands pages to onLevelsLoaded; the first playable level
 * brings up the list through displayList, and later ones join it. Answers can come after the
 * player has moved on, so they are checked against the list kept for their kind and the one on
 * screen. Reaching the end of a list starts the next search, until one yields nothing.
 */
#include "userlevels/swipePageLogic.h"

#include "backend/LikesManager.h"
#include "backend/UGCManager.h"
#include "levelformat/LevelCode.h"
#include "platform/core/Strings.h"
#include "play/Movement2.h"
#include "shell/Messages.h"
#include "userlevels/FeedFilters.h"
#include "userlevels/ProfileHeader.h"

namespace pinvale {

using BackEnd::UGCManager;

namespace {

/// A right checksum says nothing of a code that was crafted, so it must also read.
bool isPlayable(std::string_view code) {
    return levelcode::isValid(code) && static_cast<bool>(levelcode::parse(code));
}

bool featuredFilterOf(SearchTypes kind) {
    return isCreatorTab(kind) ? UGCManager::Instance->featuredAccount : UGCManager::Instance->featured;
}

} // namespace

void swipePageLogic::OpenUserLevelsPage(bool refresh) {
    accountPanel->hide();
    // On the way in from the start screen the panel stays hidden here; activateSwipePageUI shows
    // it once there are levels.
    userLevelsPanel->setActive(onSwipePage);

    const SearchTypes kind = filters->mainPageFilter();
    if (const List kept = reusableList(kind); kept && !refresh) {
        show(kept);
        displayList();
    } else {
        search(beginList(kind));
    }
}

void swipePageLogic::notePublished(std::shared_ptr<BackEnd::UGCLevel> level) {
    myRecentlyCreatedLevels.insert(myRecentlyCreatedLevels.begin(), std::move(level));
    // If this list is on screen, shown_ still holds it, but isKept turns false and pages still on
    // their way to it are dropped.
    mainPageDefaultLevels.reset();
}

void swipePageLogic::refresh() {
    if (!mayChangeList()) return;
    if (isProfileTab(currentSearchType())) return openTab(currentSearchType(), true);
    OpenUserLevelsPage(true);
}

bool swipePageLogic::mayChangeList() const {
    if (shownList().isLoading) messages::error("Please wait for previous levels to load");
    return !shownList().isLoading && !inSwipeCourutine;
}

// The lists

swipePageLogic::List& swipePageLogic::listOf(SearchTypes kind) {
    switch (kind) {
    case SearchTypes::MostLiked7D:
        return mainPageMostLiked7Levels;
    case SearchTypes::MostLiked30D:
        return mainPageMostLiked30Levels;
    case SearchTypes::MostLiked365D:
        return mainPageMostLiked365Levels;
    case SearchTypes::Oldest:
        return mainPageOldestLevels;
    case SearchTypes::LastPlayed:
        return lastPlayedLevel;
    case SearchTypes::ByCreator:
        return createdLevels;
    case SearchTypes::ByCreatorPopular:
        return createdPopularLevels;
    case SearchTypes::Liked:
        return likedLevels;
    default:
        return mainPageDefaultLevels;
    }
}

std::array<swipePageLogic::List*, 9> swipePageLogic::allLists() {
    // Must name the same fields as listOf: onLevelDeleted walks this array, and a list left out
    // would keep a deleted level.
    return {&mainPageDefaultLevels,
            &mainPageMostLiked7Levels,
            &mainPageMostLiked30Levels,
            &mainPageMostLiked365Levels,
            &mainPageOldestLevels,
            &lastPlayedLevel,
            &createdLevels,
            &createdPopularLevels,
            &likedLevels};
}

swipePageLogic::List swipePageLogic::reusableList(SearchTypes kind) const {
    const List& kept = listOf(kind);
    return kept && kept->hasLevels() ? kept : nullptr;
}

bool swipePageLogic::isKept(const List& feed) const {
    return listOf(feed->kind) == feed;
}

// By value, as `feed` may be one of the fields that this replaces.
void swipePageLogic::show(List feed) { // NOLINT(performance-unnecessary-value-param)
    // All three must be one object: isKept tests the field of the kind, the answers test shown_,
    // and the page moves through `list`.
    list = shown_ = listOf(feed->kind) = feed;
    // These two kinds start as exhausted, so LoadMoreLevels does not search for more of them.
    emptyLoad = feed->kind == SearchTypes::Liked || feed->kind == SearchTypes::LastPlayed;
    showNoLevelsMessage = false;
    noLevelsText->hide();
    swipeText->hide();
}

swipePageLogic::List swipePageLogic::beginList(SearchTypes kind) {
    show(std::make_shared<FeedList>(kind));
    firstLevelLoaded = false;
    if (onSwipePage) showLoading();
    return shown_;
}

void swipePageLogic::showLoading() {
    stopMoving();
    Movement2::instance->Restart();
    slots().setContentShown(false);
    inGameLoadingAnimation->show();
}

void swipePageLogic::displayList() {
    // Must precede activateSwipePageUI, which would otherwise hide the levels behind the spinner
    // again.
    firstLevelLoaded = true;
    endWaiting();
    noLevelsText->hide();
    if (isProfileTab(currentSearchType())) return onAccountContentLoaded();
    activateSwipePageUI();
    positionSwipeContent();
}

void swipePageLogic::onNoLevels() {
    endWaiting();
    if (!onSwipePage) return;
    slots().setContentShown(false);
    noLevelsText->show();
    swipeText->hide();
}

// Requests and their answers

void swipePageLogic::search(const List& feed) {
    BackEnd::LevelSearch request = feed->nextSearch();
    request.pageLenght = UGCManager::Instance->SearchPageLenght;
    request.itemsCount = UGCManager::Instance->SearchItemsCount;
    if (isCreatorTab(feed->kind)) request.accountID = accountHeader->accountID();

    UGCManager::Instance->SearchUGCItems(
        request, std::make_shared<BackEnd::UGCLevels>(), pageReceiver(feed),
        [this, feed](const online::Error& error) { onLevelsLoadedError(feed, error.report); });
}

BackEnd::OnLevelPage swipePageLogic::pageReceiver(const List& feed) {
    // Set as the request is built, so that LoadMoreLevels and mayChangeList hold back until the
    // last page is in.
    feed->isLoading = true;
    feed->loadedSomething = false;
    // Remembers the featured filter of the request. If that changes while the list is out of view,
    // the list is dropped and its kind is searched anew when next opened; a list on screen is
    // still filled. The captured pointer keeps the list alive for the answer.
    return [this, feed, featured = featuredFilterOf(feed->kind)](const BackEnd::UGCLevels& levels, bool finished) {
        if (!isKept(feed)) return;
        if (feed != shown_ && featured != featuredFilterOf(feed->kind)) {
            listOf(feed->kind).reset();
        } else {
            onLevelsLoaded(feed, levels, finished);
        }
    };
}

void swipePageLogic::onLevelsLoaded(const List& feed, const BackEnd::UGCLevels& levels, bool loadingFinished) {
    for (const Level& level : levels) admit(*feed, level);
    feed->isLoading = !loadingFinished;
    if (feed != shown_) return;

    // One search may answer in several calls, so nothing is concluded before the last.
    if (loadingFinished && !feed->loadedSomething) {
        emptyLoad = true;
        sayNoMoreLevels();
    }
    if (!feed->hasLevels()) {
        if (!loadingFinished) return;
        if (isProfileTab(feed->kind)) return leaveTab(true);
        onLevelsLoadedError(feed, "there are no levels");
    } else if (!firstLevelLoaded) {
        displayList();
    } else if (onSwipePage) {
        syncSlots();
    }
}

void swipePageLogic::admit(FeedList& feed, const Level& level) {
    // Both are set before the playability check, so a page of ten unplayable levels does not pass
    // for the end of the feed.
    feed.loadedSomething = true;
    feed.lastReceived = level;
    if (!isPlayable(level->code)) return;
    BackEnd::LikesManager::instance->LevelIsLiked(level);

    if (feed.kind == SearchTypes::ByCreator) {
        const auto isLocalCopy = [&](const Level& other) {
            return other->itemID == unlistedItemID && other->code == level->code;
        };
        std::erase_if(myRecentlyCreatedLevels, isLocalCopy);
        // Replacing the local copy where it stands keeps the level from appearing twice and leaves
        // the indexes of the others, currentCode included, as they were.
        if (const auto copy = std::ranges::find_if(feed.codes, isLocalCopy); copy != feed.codes.end()) {
            *copy = level;
            return;
        }
    }
    feed.codes.push_back(level);
}

void swipePageLogic::onLevelsLoadedError(const List& feed, const std::string& error) {
    feed->isLoading = false;
    if (feed != shown_) return;
    showNoLevelsMessage = false;

    // True when nothing has been displayed and there is nothing to display. With levels at hand an
    // error stays silent, unless it contains the text below.
    const bool stranded = !firstLevelLoaded && !feed->hasLevels();
    if (contains(error, "exceeded the maximum") || (stranded && !isProfileTab(feed->kind))) {
        messages::error("Unable to load levels, something went wrong");
    }
    if (!stranded) return;
    // After an error a creator tab is not taken to be empty, while the liked and last played tabs
    // are.
    if (isProfileTab(feed->kind)) return leaveTab(!isCreatorTab(feed->kind));
    onNoLevels();
}

// Going on

void swipePageLogic::LoadMoreLevels(bool asked) {
    if (shownList().isLoading) return;
    // A pull past the end asks, and so is told when there is no more; a slide onto the last level
    // loads quietly. A pull during a load changes nothing.
    showNoLevelsMessage = asked;
    if (emptyLoad) return sayNoMoreLevels();
    search(shown_);
}

void swipePageLogic::sayNoMoreLevels() {
    // The exchange clears the flag whichever way the test goes, so one pull gives at most one
    // message.
    if (std::exchange(showNoLevelsMessage, false) && currentSearchType() != SearchTypes::LastPlayed) {
        messages::info("no more levels to load");
    }
}

void swipePageLogic::onLaidOut() {
    payPrizeIfDue();
}

void swipePageLogic::onSlid(int direction) {
    const auto created = currentLevel()->creationDate;
    if (currentSearchType() == SearchTypes::Oldest && created) markSeenInOldestFeed(*created);
    // Sliding back still marks the level in the oldest feed, but neither loads more nor pays a
    // prize.
    if (direction < 0) return;
    if (!list->hasNext()) LoadMoreLevels(false);
    payPrizeIfDue();
}

} // namespace pinvale
