/*
 * Fetches the table of server settings and pushes its values into the components that they tune.
 * ClientGetTitleData sends the request, at sign-in and again from onFrame whenever the refresh
 * period is over, and applySettings hands the answer to small helpers that write into the
 * components' fields. Those components are reached through their instance pointers, so they must
 * exist before an answer arrives. Some steps depend on whether this is the first table of the run
 * or on settingsApplied in GameSettings, so a repeated read does not do quite the same as the
 * first.
 */
#include "backend/BackEndManager.h"
#include "backend/LikesManager.h"
#include "backend/SettingsTable.h"
#include "backend/UGCManager.h"
#include "backend/loginManager.h"
#include "competitions/ChallangeManager.h"
#include "competitions/MatchmakingManager.h"
#include "competitions/dailySpeedrunManager.h"
#include "competitions/leaderboardsManager.h"
#include "competitions/levelOfTheDayManager.h"
#include "economy/ClassicRewardManager.h"
#include "economy/CurrencyManager.h"
#include "economy/SpinningWheel.h"
#include "economy/shop.h"
#include "levelcode/levelCreator.h"
#include "platform/services/OnlineService.h"
#include "platform/storage/Preferences.h"
#include "play/MovementScript.h"
#include "shell/AdMenager.h"
#include "shell/Countdown.h"
#include "shell/GameSettings.h"
#include "shell/ReviewSettings.h"
#include "shell/UIManager.h"
#include "userlevels/swipePageLogic.h"

namespace pinvale::BackEnd {
namespace {

constexpr float minAdsTimer = 30; // Seconds.
constexpr float secondsPerMinute = 60;

void applyNameRules(const SettingsTable& table, loginManager& login) {
    table.read("usernameChangeLimit", login.usernameChangeLimit);
    table.read("displayNameAlwaysRequired", login.displayNameAlwaysRequired);
}

void applyPublishing(const SettingsTable& table, levelCreator& editor) {
    table.read("postingAllowed", editor.PostingAllowed);
    table.read("levelLenghtLimit", editor.LevelLenghtLimit);
    table.read("ObjectsInDP", editor.ObjectsInDP);
    table.read("obstaclesLimit", editor.obstaclesLimit);
}

void applyCatalog(const SettingsTable& table, UGCManager& catalog) {
    table.read("dailyPostLimit", catalog.DailyPostLimit);
    table.read("waitForModeration", catalog.WaitForModeration);
    table.read("moderationTime", catalog.ModerationTime);
    table.read("searchPageLenght", catalog.SearchPageLenght);
    table.read("searchItemsCount", catalog.SearchItemsCount);
    table.read("ugcProperty1", catalog.UGCProperty1);
    table.read("ugcProperty2", catalog.UGCProperty2);
    table.read("ugcTag1", catalog.UGCTag1);
    table.read("ugcTag2", catalog.UGCTag2);
}

void applyLikes(const SettingsTable& table, LikesManager& likes) {
    table.read("maxLikesPerPlayer", likes.MaxLikesPerPlayer);
    table.read("getItemsChunk", likes.GetItemsChunk);
    table.read("updateLikesRate", likes.UpdateLikesDataRate);
    table.read("maxLikesLocalData", likes.MaxLikesLocalData);
}

void applyFeed(const SettingsTable& table, swipePageLogic& feed) {
    table.read("adTrigerNumber", feed.refreshTreshold);
    table.read("currentCodeTimeCriteria", feed.currentCodeTimeCriteria);
    table.read("freeLikesPerSessionLimit", feed.freeLikesPerSessionLimit);
    table.read("freeReportsPerSessionLimit", feed.freeReportsPerSessionLimit);
}

void applyDailyEvents(const SettingsTable& table) {
    table.read("dailySpeedrunAllowed", dailySpeedrunManager::instance->dailySpeedrunAllowed);
    table.read("dailySpeedrunAdsNeeded", dailySpeedrunManager::instance->adsNeeded);
    table.read("durationInHours", leaderboardsManager::instance->durationInHours);
    table.read("levelOfTheDayAllowed", levelOfTheDayManager::Instance->levelOfTheDayAllowed);
    table.read("levelOfTheDayDuration", levelOfTheDayManager::Instance->durationInHoursLotd);
    table.read("checkForNewLOTDTime", levelOfTheDayManager::Instance->checkForNewTime);
    // The prizes are handed over only when the table yields the record; otherwise the board keeps
    // those it has.
    if (const auto prizes = table.record<PrizeTable>("dailySpeedrunRewards")) {
        leaderboardsManager::instance->SetPrizes(*prizes);
    }
}

void applyRooms(const SettingsTable& table, ChallangeManager& rooms) {
    // Reads into a copy that starts as the present period, and takes it over only if it is above
    // zero: a period of 5 stays 5 when the table says 0 and becomes 8 when it says 8.
    const auto readPositive = [&](const char* key, float& period) {
        float wanted = period;
        table.read(key, wanted);
        if (wanted > 0) period = wanted;
    };
    readPositive("membersCheckRefreshRate", rooms.membersCheckRefreshRate);
    readPositive("leaderboardWaitTime", rooms.leaderboardWaitTime);
    table.read("leaderboardRefreshTime", rooms.leaderboardRefreshTime);
    table.read("roomsRefreshRate", rooms.roomsRefreshRate);
    table.read("maxStartTime", rooms.maxStartTime);
    table.read("startLevelIndex", rooms.startLevelIndex);
    table.read("endLevelIndex", rooms.endLevelIndex);
    table.read("roomWindow", rooms.roomWindow);
    table.readOrZero("multiplayerEnabled", rooms.multiplayerEnabled);
}

void applyMatchmaking(const SettingsTable& table, MatchmakingManager& matchmaking) {
    // The match is chosen again only after new match data was read. That holds for each table with
    // the record, not just the first, so a periodic read also goes back to match 0.
    if (table.readRecord("matchSettings", matchmaking.matchData)) matchmaking.ChangeMatch(0);
}

void applyClassicMode(const SettingsTable& table, MovementScript& classic) {
    table.readOrZero("bonusSetback", classic.bonusSetBack);
    table.readRecord("multiplySettings", classic.multiplySettings);
}

void applyRanks(const SettingsTable& table, CurrencyManager& wallet) {
    const auto ranks = table.record<RankSettings>("rankSettings");
    if (!ranks) return;
    wallet.nextRankValue = ranks->thresholds;
    // Names and thresholds pair up by index, so there must be at least as many thresholds as
    // names. A name "Gold" with a threshold of 500 is saved as GoldXP = 500.
    for (std::size_t i = 0; i < ranks->names.size(); ++i) {
        prefs().setInt(fmt::format("{}XP", ranks->names[i]), ranks->thresholds[i]);
    }
    // Comes last, so that the rank is set from the saved xp with the new thresholds already in
    // place.
    wallet.SetRank(prefs().getInt("xp"), false);
}

// Copies the rates out of a record that applyPrizeSettings has just read; a table without that
// record leaves the wallet's rates as they are.
void applyXpRates(const AdvancedSettings& settings, CurrencyManager& wallet) {
    wallet.levelsXP = settings.levelsXP;
    wallet.levelsXPMax = settings.levelsXPMax;
    wallet.lotdXP = settings.lotdXP;
    wallet.lotdXPMax = settings.lotdXPMax;
    wallet.classicXP = settings.classicXP;
    wallet.classicXPMax = settings.classicXPMax;
}

// The time factor is read from each table, but the ad timer is changed only while settingsApplied
// is false.
void applyAds(const SettingsTable& table, AdMenager& ads) {
    table.read("creatorTimeFactor", ads.CreatorTimeFactor);

    const auto basic = table.record<BasicSettings>("basicSettings");
    if (!basic || GameSettings::Instance->settingsApplied) return;
    // A negative rate keeps the present timer. The lower limit is applied afterwards: 10 becomes
    // 30, 90 stays 90, and a kept timer below 30 is raised as well.
    if (basic->adsRefreshRateIOS >= 0) ads.startAdsTimer = static_cast<float>(basic->adsRefreshRateIOS);
    ads.startAdsTimer = std::max(ads.startAdsTimer, minAdsTimer);
}

// A message is shown in as many runs as its importance, counted anew whenever its number rises.
void showDeveloperMessage(const SettingsTable& table) {
    int messageNumber = 0;
    int messageImportance = 0;
    std::string developerMessage;
    table.read("messageNumber", messageNumber);
    table.read("messageImportance", messageImportance);
    table.read("developerMessage", developerMessage);

    // The count must be cleared before it is read below. With a saved number of 2, a new number of
    // 3 and an importance of 2, the count returns to 0, two runs show the message and bring it to
    // 2, and the third run stops at the check. An equal or lower number leaves the count alone.
    if (prefs().getInt("messageNumber") < messageNumber) {
        prefs().setInt("messageNumber", messageNumber);
        prefs().setInt("messageViewCount", 0);
    }
    const int views = prefs().getInt("messageViewCount");
    if (views >= messageImportance) return;
    if (!developerMessage.empty()) UIManager::instance->showMessage(developerMessage, InfoMessage, true);
    prefs().setInt("messageViewCount", views + 1);
}

} // namespace

void BackEndManager::onFrame() {
    // Counted before the sign-in is checked, so that the time also runs while signed out. The
    // period is in minutes: 10 gives 600 seconds.
    const bool due = countUp(titleDataRefreshTime_, static_cast<float>(titleDataRefreshPeriod) * secondsPerMinute);
    if (!logedIn || !due) return;
    // Reset when the request goes out, not when the answer comes. Otherwise the next frames would
    // send more requests; this way a failed read is also followed by a full period's wait.
    titleDataRefreshTime_ = 0;
    ClientGetTitleData();
}

void BackEndManager::ClientGetTitleData(Action onGetTitleDataResult, online::OnError onGetTitleDataError) {
    // The table is built inside the guard too, so a failure there does not hold up the sign-in
    // either. What was applied before a failure stays applied. When the read itself fails, none of
    // this runs and only the error action is called.
    const auto apply = [this, onGetTitleDataResult](const online::TextMap& values) {
        // A sign-in waits for this answer, and must go on even if a component chokes on a value.
        guarded("the server settings", [&] { applySettings(SettingsTable(values)); });
        callIfSet(onGetTitleDataResult);
    };
    onlineService().getSettings(apply, std::move(onGetTitleDataError));
}

void BackEndManager::applySettings(const SettingsTable& table) {
    // Reads the flag and sets it in one step, before anything is applied, so a table that fails
    // halfway still counts as the first.
    const bool firstTable = !std::exchange(dataReturned_, true);

    applyOwnSettings(table);
    applyNameRules(table, *loginManager::instance);
    applyPublishing(table, *levelCreator::instance);
    applyCatalog(table, *UGCManager::Instance);
    applyLikes(table, *LikesManager::instance);
    applyFeed(table, *swipePageLogic::instance);
    applyAds(table, *AdMenager::instance);
    applyRooms(table, *ChallangeManager::Instance);
    applyClassicMode(table, *MovementScript::instance);
    table.read("discordLink", UIManager::instance->discordLink);
    // Limited to the first table because the view count stands for runs; a periodic read would
    // otherwise use up views within one run.
    if (firstTable) showDeveloperMessage(table);
    applyDailyEvents(table);
    applyRanks(table, *CurrencyManager::Instance);
    applyMatchmaking(table, *MatchmakingManager::Instance);
    applyPrizeSettings(table, firstTable);
}

void BackEndManager::applyOwnSettings(const SettingsTable& table) {
    table.read("serviceActive", serviceActive);
    table.read("requiredProgress", requiredProgress);
    table.read("titleDataRefreshPeriod", titleDataRefreshPeriod);
    // At least one minute: with 0, onFrame would find a read due on every signed-in frame.
    titleDataRefreshPeriod = std::max(titleDataRefreshPeriod, 1);
    table.readOrZero("lotdTime", lotdTimeInMinutes);
    table.readOrZero("dailySpeedrunTimeInMinutes", dailySpeedrunTimeInMinutes);
    table.readRecord("categories", categoryNames);

    if (const auto review = table.record<ReviewSettings>("reviewSettings")) {
        reviewItemID = review->reviewID;
        // The id above is taken from each table with the record, but the review time only once
        // settingsApplied is true. Length and running timer are set together, so the wait starts
        // over with the new length.
        if (GameSettings::Instance->settingsApplied) {
            UIManager::instance->reviewTime = UIManager::instance->reviewTimer = static_cast<float>(review->reviewTime);
        }
    }
}

void BackEndManager::applyPrizeSettings(const SettingsTable& table, bool firstTable) {
    table.readRecord("rewardSettings", CurrencyManager::Instance->rewardSettings);

    // The record is read straight into GameSettings. The shop, the reward manager and the wallet
    // keep copies of parts of it, which are refreshed only when the read succeeded.
    if (AdvancedSettings& advanced = GameSettings::Instance->advancedSettings;
        table.readRecord("advancedSettings", advanced)) {
        rewardManager->rewards = advanced.prizes;
        shop::Instance->glitchGoal = advanced.glitchBallGoal;
        applyXpRates(advanced, *CurrencyManager::Instance);
    }
    // SetShop runs only after new prices have been read, so a table without them leaves the shop
    // untouched.
    if (table.readRecord("skinPrices", shop::Instance->skinPrices)) shop::Instance->SetShop();

    const bool hasSectors = table.readRecord("wheelSettings", spinningWheel->wheelSettings);
    // Only the first table can set this wheel up, and only if it holds the sectors. Later tables
    // still replace wheelSettings, but this line does not set the wheel up again.
    if (hasSectors && firstTable && !spinningWheel->valid) spinningWheel->SetupWheel();
    // This wheel asks for no record of the table, so whichever table finds it not yet valid sets
    // it up.
    if (!collectionsRewardWheel->valid) collectionsRewardWheel->SetupWheel();
}

} // namespace pinvale::BackEnd
