/*
 * Declares one typed method for each thing the game reports, so that callers never handle event
 * names or parameter keys. Each call ends in the private `send`, which needs `analyticsManager` to
 * reach the service.
 */
#pragma once

#include "platform/Platform.h"

namespace pinvale {

// Declared by name only, which is enough for the Ref and the reference below. The source file
// includes the full types.
class remoteConfigManager;
struct AnalyticsEvent;

/// Every analytics event of the game. One sent before the service is ready is dropped.
class AnalyticsEventManager : public Manager {
public:
    static inline Ref<AnalyticsEventManager> Instance;

    // Its `app` decides whether an event is sent or dropped.
    Ref<remoteConfigManager> analyticsManager;

    void LogSectionOpened(const std::string& sectionName);
    void LogSwitchToFeatured();

    void LogLevelSolved(const std::string& levelID, const std::string& gameSection, int prize);
    // `freeSkip` is text rather than a bool, as is `isPublic` in the room events.
    void LogLevelSkipped(const std::string& levelID, int prize, const std::string& freeSkip);
    void LogCollectionCompleted(const std::string& collectionName, int prize);

    void LogDoubleOrNothingPlayed(const std::string& collectionName, int prize);
    // Takes the prize, then the first and the last bounce, in the same order as the two methods
    // after it.
    void LogDoubleOrNothingLost(const std::string& collectionName, int prize, int startBounce, int endBounce);
    void LogDoubleOrNothingClaimed(const std::string& collectionName, int prize, int startBounce, int endBounce);
    void LogDoubleOrNothingRevived(const std::string& collectionName, int prize, int startBounce, int endBounce);

    void LogShopOpened(int coins);
    void LogSkinPurchased(const std::string& skinID, int price, int coins);
    void LogNotEnoughCoins(const std::string& sectionName, const std::string& itemID, int price, int coins);
    void LogCoinsRewardedAdWatched(const std::string& sectionName, int adsWatched);

    void LogLowRating(int rating);
    void LogMidRating(int rating);
    void LogHighRating(int rating);

    void LogRoomEntered(const std::string& roomID, int price, const std::string& isPublic);
    void LogRoomCreated(const std::string& roomID, int price, const std::string& isPublic);
    void LogVsModeError(const std::string& roomID, const std::string& error, const std::string& isPublic);

private:
    // Private, so that a new event needs a method of its own here and its name stays with the
    // others.
    void send(const AnalyticsEvent& event);
};

} // namespace pinvale
