/*
 * Keeps the balances, their stored copies and their counters in step with the service.
 * OnGetInventory takes in a full answer and then publishes the totals, while AddLocalCoins changes
 * the coins between answers. Both pass through OnCoinsModified, which stores the balance before
 * showCoins writes it out. onStart shows the stored coins and creator points until the first
 * answer comes, and onFrame drives the timers and animations of lives, prizes and ranks.
 */
#include "economy/CurrencyManager.h"

#include "backend/BackEndManager.h"
#include "backend/loginManager.h"
#include "economy/shop.h"
#include "platform/core/Numbers.h"
#include "platform/services/OnlineService.h"
#include "platform/storage/Preferences.h"
#include "shell/UIManager.h"

namespace pinvale {
namespace {

constexpr const char* coinsKey = "coins";
constexpr const char* creatorPointsKey = "CreatorPoints";
constexpr const char* crownCountKey = "crownCount";

int balanceOf(const online::Inventory& inventory, const std::string& currency) {
    const auto found = inventory.find(currency);
    return found == inventory.end() ? 0 : found->second;
}

/// The totals that are counted on the device. One that is or may be larger on the service stays as it is.
void addDeviceTotals(online::TextMap& data) {
    const BackEnd::UserBackendProfile& profile = BackEnd::loginManager::instance->userProfileData;
    for (const auto& [localKey, publicKey] : {std::pair{"totalBonusPrize", "totalBonusPrizeBackend"},
                                              std::pair{"totalBonusScore", "totalBonusScoreBackend"}}) {
        const int total = prefs().getInt(localKey);
        // A total that was never published counts as 0: 55 on the device against 40 or nothing is
        // sent, but 55 against 55 is not.
        const bool larger = profile.dataIsCurrent && parseInt(profile.value(publicKey)).value_or(0) < total;
        if (larger) data[publicKey] = std::to_string(total);
    }
    if (prefs().getFlag("vsCoinsStatsSet")) data["vsCoinStats"] = std::to_string(prefs().getInt("vsCoinStats"));
}

void storeCrownCount(int crowns) {
    // Compared before the new count is stored. A rise from 2 to 3 opens the panel, while one from
    // 2 to 4, or a drop, is only recorded.
    if (crowns - 1 == prefs().getInt(crownCountKey)) UIManager::instance->openRewardPanel(crowns);
    prefs().setInt(crownCountKey, crowns);
}

} // namespace

void CurrencyManager::onStart() {
    notePrizeHeldByLastRun();
    setUpRanks();
    // Adding nothing loads the stored coins into the balance and fills the counters.
    AddLocalCoins(0, false);
    setCreatorPoints(prefs().getInt(creatorPointsKey));
    SetSpeedrunSecondsText();
    bindCoinShop();
    bindLivesPanel();
}

void CurrencyManager::onFrame() {
    countDownToNextLife();
    reportXp();
    animatePrizes();
    animateRanks();
}

void CurrencyManager::OnGetInventory(const online::Inventory& inventory) {
    OnCoinsModified(balanceOf(inventory, "CN"), false);
    OnXPModified(balanceOf(inventory, "XP"));
    setCreatorPoints(balanceOf(inventory, "CR"));
    OnSpeedrunSecondsModified(balanceOf(inventory, "SS"));
    OnStreakFreezeModified(balanceOf(inventory, "SF"));
    inventoryReturned = true;
    // Must follow the balances above, since OnCoinsModified replaces the coins and would wipe out
    // a prize credited before it.
    payPrizeHeldByLastRun();
    publishStanding();
}

void CurrencyManager::publishStanding() {
    // The balances are read when the leaderboard answers, not when it is asked, so changes made
    // meanwhile are included.
    const auto publish = [this](online::TextMap data) {
        data["creatorPoints"] = std::to_string(creatorPoints);
        data["stars"] = std::to_string(xp);
        addDeviceTotals(data);
        BackEnd::BackEndManager::instance->SetUserData(data);
    };
    const auto onCrowns = [publish](const online::Board& board) {
        // Without a row the crown count is unknown, so it is left out of the data and the stored
        // one is kept. The other totals still go out, as they do after an error.
        if (board.rows.empty()) return publish({});
        storeCrownCount(board.rows.front().value);
        publish({{crownCountKey, std::to_string(board.rows.front().value)}});
    };
    onlineService().getLeaderboardAroundPlayer("Crown Leaderboard", 1, {}, onCrowns,
                                               [publish](const online::Error&) { publish({}); });
}

void CurrencyManager::OnCoinsModified(int balance, bool withAnimation) {
    coins = balance;
    prefs().setInt(coinsKey, coins);
    showCoins(withAnimation);
}

void CurrencyManager::AddLocalCoins(int amount, bool withAnimation) {
    // Starts from the stored coins, which makes it work before the balance is loaded. The sum is a
    // double because two ints could overflow.
    OnCoinsModified(truncateToInt(static_cast<double>(prefs().getInt(coinsKey)) + amount), withAnimation);
}

void CurrencyManager::showCoins(bool withAnimation) {
    const Ref<Text> animated = startMenu ? coinsText : coinsTextGame;
    for (const Ref<Text>& counter : {coinsText, coinsTextGame, shopCoinsText}) {
        // Skips just the counter that the flying coins will raise: for a start menu prize that is
        // coinsText, while the other two jump to the new balance. Coins have to be queued before
        // this call, or that counter jumps too.
        if (withAnimation && coinsUnderWay() && counter == animated) continue;
        counter->text = shop::GetCoinsText(coins);
    }
}

void CurrencyManager::setCreatorPoints(int balance) {
    creatorPoints = balance;
    prefs().setInt(creatorPointsKey, creatorPoints);
    CreatorPointsText->text = std::to_string(creatorPoints);
}

void CurrencyManager::OnStreakFreezeModified(int balance) {
    streakFreezes = balance;
    for (const Ref<Text>& text : streakFreezeTexts) text->text = std::to_string(streakFreezes);
}

void CurrencyManager::OnSpeedrunSecondsModified(int balance) {
    speedrunSeconds = static_cast<float>(balance);
    SetSpeedrunSecondsText();
}

// Speedruns cost no seconds, whatever the balance.
void CurrencyManager::SetSpeedrunSecondsText() {
    for (const Ref<Text>& text : speedrunSecondsTexts) {
        text->text = "∞";
        text->color = positiveTextColor;
    }
}

} // namespace pinvale
