// clang-format off
#include "shell/AnalyticsEventManager.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

// These members are also defined in AnalyticsEventManager.cpp, and a program may contain only one
// definition of each, so the two files must not be linked into the same program. A signature
// changed in the header has to change here as well, or this file no longer compiles.
void AnalyticsEventManager::LogSectionOpened(const std::string& sectionName) {} // PENDING
void AnalyticsEventManager::LogSwitchToFeatured() {} // PENDING
void AnalyticsEventManager::LogLevelSolved(const std::string& levelID, const std::string& gameSection, int prize) {} // PENDING
void AnalyticsEventManager::LogLevelSkipped(const std::string& levelID, int prize, const std::string& freeSkip) {} // PENDING
void AnalyticsEventManager::LogCollectionCompleted(const std::string& collectionName, int prize) {} // PENDING
void AnalyticsEventManager::LogDoubleOrNothingPlayed(const std::string& collectionName, int prize) {} // PENDING
void AnalyticsEventManager::LogDoubleOrNothingLost(const std::string& collectionName, int prize, int startBounce, int endBounce) {} // PENDING
void AnalyticsEventManager::LogDoubleOrNothingClaimed(const std::string& collectionName, int prize, int startBounce, int endBounce) {} // PENDING
void AnalyticsEventManager::LogDoubleOrNothingRevived(const std::string& collectionName, int prize, int startBounce, int endBounce) {} // PENDING
void AnalyticsEventManager::LogShopOpened(int coins) {} // PENDING
void AnalyticsEventManager::LogSkinPurchased(const std::string& skinID, int price, int coins) {} // PENDING
void AnalyticsEventManager::LogNotEnoughCoins(const std::string& sectionName, const std::string& itemID, int price, int coins) {} // PENDING
void AnalyticsEventManager::LogCoinsRewardedAdWatched(const std::string& sectionName, int adsWatched) {} // PENDING
void AnalyticsEventManager::LogLowRating(int rating) {} // PENDING
void AnalyticsEventManager::LogMidRating(int rating) {} // PENDING
void AnalyticsEventManager::LogHighRating(int rating) {} // PENDING
void AnalyticsEventManager::LogRoomEntered(const std::string& roomID, int price, const std::string& isPublic) {} // PENDING
void AnalyticsEventManager::LogRoomCreated(const std::string& roomID, int price, const std::string& isPublic) {} // PENDING
void AnalyticsEventManager::LogVsModeError(const std::string& roomID, const std::string& error, const std::string& isPublic) {} // PENDING
void AnalyticsEventManager::send(const AnalyticsEvent& event) {} // PENDING

} // namespace pinvale
