/*
 * Turns each call of a Log method into a named event with its parameters, and passes it to the
 * analytics service through `send`. The methods keep no state and check no values, so what the
 * caller passes is what gets reported. Three of the double-or-nothing events share one builder,
 * because their parameters are the same.
 */
#include "shell/AnalyticsEventManager.h"

#include "platform/services/OutsideServices.h"
#include "shell/remoteConfigManager.h"

namespace pinvale {
namespace {

// Keeps the parameter keys of the lost, claimed and revived events identical. The three numbers
// are all plain ints, so swapping two of them would compile and mix up the figures without a
// warning.
AnalyticsEvent prizeRunEvent(const char* name, const std::string& collectionName, int prize, int startBounce,
                             int endBounce) {
    return {
        name,
        {{"collectionName", collectionName}, {"prize", prize}, {"startBounce", startBounce}, {"endBounce", endBounce}}};
}

} // namespace

// Reports are built on these names as they are, "level_skiped" and a price under "prize" included.

void AnalyticsEventManager::send(const AnalyticsEvent& event) {
    // `app` is tested for each event, so logging starts working as soon as it is set, and events
    // from before that are not queued. `analyticsManager` itself is not tested and has to be set
    // before the first event.
    if (analyticsManager->app) analyticsManager->app->analytics->logEvent(event);
}

void AnalyticsEventManager::LogSectionOpened(const std::string& sectionName) {
    send({"section_opened", {{"section", sectionName}}});
}

void AnalyticsEventManager::LogSwitchToFeatured() {
    // The only event here that has no parameters.
    send({"switched_to_featured"});
}

void AnalyticsEventManager::LogLevelSolved(const std::string& levelID, const std::string& gameSection, int prize) {
    send({"level_solved", {{"levelID", levelID}, {"gameSection", gameSection}, {"prize", prize}}});
}

// `freeSkip` is text that goes out as it is, so the caller decides how yes and no are spelled and
// has to keep to it.
void AnalyticsEventManager::LogLevelSkipped(const std::string& levelID, int prize, const std::string& freeSkip) {
    send({"level_skiped", {{"levelID", levelID}, {"prize", prize}, {"freeSkip", freeSkip}}});
}

void AnalyticsEventManager::LogCollectionCompleted(const std::string& collectionName, int prize) {
    send({"collection_completed", {{"collectionName", collectionName}, {"prize", prize}}});
}

// Sent without bounces, unlike the three events below, so it does not go through `prizeRunEvent`.
void AnalyticsEventManager::LogDoubleOrNothingPlayed(const std::string& collectionName, int prize) {
    send({"double_or_nothing_played", {{"collectionName", collectionName}, {"prize", prize}}});
}

void AnalyticsEventManager::LogDoubleOrNothingLost(const std::string& collectionName, int prize, int startBounce,
                                                   int endBounce) {
    send(prizeRunEvent("double_or_nothing_lost", collectionName, prize, startBounce, endBounce));
}

void AnalyticsEventManager::LogDoubleOrNothingClaimed(const std::string& collectionName, int prize, int startBounce,
                                                      int endBounce) {
    send(prizeRunEvent("double_or_nothing_claimed", collectionName, prize, startBounce, endBounce));
}

void AnalyticsEventManager::LogDoubleOrNothingRevived(const std::string& collectionName, int prize, int startBounce,
                                                      int endBounce) {
    send(prizeRunEvent("double_or_nothing_revived", collectionName, prize, startBounce, endBounce));
}

void AnalyticsEventManager::LogShopOpened(int coins) {
    send({"shop_opened", {{"coins", coins}}});
}

void AnalyticsEventManager::LogSkinPurchased(const std::string& skinID, int price, int coins) {
    // A skin bought for 50 with 200 passed as `coins` is sent as prize 50 and coins 200.
    send({"skin_purchased", {{"skinID", skinID}, {"prize", price}, {"coins", coins}}});
}

void AnalyticsEventManager::LogNotEnoughCoins(const std::string& sectionName, const std::string& itemID, int price,
                                              int coins) {
    // Here the price has the key "price", unlike in `skin_purchased`, so a query over both events
    // needs both keys.
    send({"not_enough_coins", {{"sectionName", sectionName}, {"itemID", itemID}, {"price", price}, {"coins", coins}}});
}

void AnalyticsEventManager::LogCoinsRewardedAdWatched(const std::string& sectionName, int adsWatched) {
    send({"coins_rewarded_ad_watched", {{"sectionName", sectionName}, {"adsWatched", adsWatched}}});
}

// The three rating events differ only in name. No limits are checked here: the caller picks the
// band, and the exact rating goes along as a parameter.
void AnalyticsEventManager::LogLowRating(int rating) {
    send({"low_rating", {{"rating", rating}}});
}

void AnalyticsEventManager::LogMidRating(int rating) {
    send({"mid_rating", {{"rating", rating}}});
}

void AnalyticsEventManager::LogHighRating(int rating) {
    send({"high_rating", {{"rating", rating}}});
}

void AnalyticsEventManager::LogRoomEntered(const std::string& roomID, int price, const std::string& isPublic) {
    send({"room_entered", {{"roomID", roomID}, {"price", price}, {"isPublic", isPublic}}});
}

// Sends `room_entered` with the same parameters, as creation has no event name of its own. A
// caller that also calls `LogRoomEntered` for the same room would count the entry twice.
void AnalyticsEventManager::LogRoomCreated(const std::string& roomID, int price, const std::string& isPublic) {
    LogRoomEntered(roomID, price, isPublic);
}

// `error` is the second of three text parameters, so mind the order: the room comes first and
// `isPublic` last.
void AnalyticsEventManager::LogVsModeError(const std::string& roomID, const std::string& error,
                                           const std::string& isPublic) {
    send({"vs_mode_error", {{"roomID", roomID}, {"error", error}, {"isPublic", isPublic}}});
}

} // namespace pinvale
