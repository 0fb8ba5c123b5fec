/*
 * Spends and earns the player's coins, through skin and streak freeze purchases and through
 * rewarded ads offered in the coin shop panel. Both purchases share the `purchasing` flag, set
 * when the request starts and cleared by its callbacks, so a second tap in between does nothing.
 * The ad limit is counted from time stamps kept in the preferences; `watchCount` is the working
 * copy, computed when the panel opens and lowered by each rewarded ad.
 */
#include "economy/CurrencyManager.h"
#include "economy/SkinInterface.h"
#include "economy/shop.h"
#include "platform/core/Dates.h"
#include "platform/core/Strings.h"
#include "platform/storage/Preferences.h"
#include "shell/AdMenager.h"
#include "shell/AnalyticsEventManager.h"
#include "shell/ClickBinding.h"
#include "shell/GameStateManager.h"
#include "shell/UIManager.h"

namespace pinvale {
namespace {

constexpr const char* watchTimesKey = "coinsWatchTimes";
// The list is cut to its newest entries, so adsWatchedInTheLastDay never returns more than this.
constexpr std::ptrdiff_t watchTimesKept = 50;

std::vector<std::string> watchTimes() {
    return split(prefs().getText(watchTimesKey), '|', EmptyPieces::Drop);
}

// The window is the day that ends now, not the calendar day. A stamp that does not parse is not
// counted.
int adsWatchedInTheLastDay() {
    const TimePoint dayAgo = addDays(deviceClock().now(), -1);
    return static_cast<int>(std::ranges::count_if(watchTimes(), [dayAgo](const std::string& stamp) {
        const auto time = parseDate(stamp, DateForm::DayAndTime);
        return time && *time >= dayAgo;
    }));
}

void stampWatchedAd() {
    std::vector<std::string> stamps = watchTimes();
    stamps.push_back(formatDate(deviceClock().now(), DateForm::DayAndTime));
    if (std::ssize(stamps) > watchTimesKept) stamps.erase(stamps.begin(), stamps.end() - watchTimesKept);
    prefs().setText(watchTimesKey, join(stamps, "|"));
}

} // namespace

/// Tells the player when the coins are too few.
bool CurrencyManager::affords(const char* section, const std::string& itemID, int price) const {
    if (coins >= price) return true;
    shop::Instance->ShowNotEnoughCoins();
    AnalyticsEventManager::Instance->LogNotEnoughCoins(section, itemID, price, coins);
    return false;
}

// OnPurchaseError gets true when the coins are too few and false when the payment failed. A call
// made while another purchase runs returns without calling either callback.
void CurrencyManager::Purchase(Ref<SkinInterface> item, Action OnPurchaseSuccess,
                               std::function<void(bool)> OnPurchaseError) {
    if (purchasing) return;
    if (!affords("shop", item->itemID, item->price)) {
        callIfSet(OnPurchaseError, true);
        return OpenCoinShopPanel(false);
    }

    // The callback holds its own copies of the id and price, so the record matches the charge even
    // if the item changes meanwhile.
    const auto onPaid = [this, itemID = item->itemID, price = item->price, OnPurchaseSuccess](int) {
        purchasing = false;
        shop::Instance->AddPurchaseData({.itemID = itemID, .price = price});
        AnalyticsEventManager::Instance->LogSkinPurchased(itemID, price, coins);
        callIfSet(OnPurchaseSuccess);
    };
    const auto onFailure = [this, OnPurchaseError](const online::Error&) {
        purchasing = false;
        UIManager::instance->showMessage("Couldn't perform the action, please check your internet connection",
                                         ErrorMessage, true);
        callIfSet(OnPurchaseError, false);
    };
    // Set before the request goes out: a callback that ran at once would otherwise clear the flag
    // first and leave it stuck.
    purchasing = true;
    SubtractCoins(item->price, onPaid, onFailure);
}

// The freezes come first, so that a failure never costs the player anything.
void CurrencyManager::PurchaseStreakFreeze(int amount, int price) {
    if (purchasing) return;
    if (!affords("freeze", "sf", price)) return OpenCoinShopPanel(true);

    const auto onGranted = [this, price](int balance) {
        OnStreakFreezeModified(balance);
        // Serves as both the success and the error handler, so the flag is released whether or not
        // the coins were taken.
        const auto finish = [this](const auto&) { purchasing = false; };
        SubtractCoins(price, finish, finish);
    };
    // The counter is shared between copies of the handler. The first failure takes it from 2 to 1
    // and keeps the flag; the second takes it to 0 and releases it.
    const auto onFailure = [this, attemptsLeft = std::make_shared<int>(2)](const online::Error&) {
        if (--*attemptsLeft == 0) purchasing = false;
    };
    purchasing = true;
    AddStreakFreeze(amount, onGranted, onFailure, true);
}

// The coin shop

void CurrencyManager::bindCoinShop() {
    for (const Ref<Button>& button : coinButtons) button->onClick.add([this] { OpenCoinShopPanel(false); });
    bindClick(*closeCoinsShopButton, [this] { coinsShopPanel->hide(); });
    watchForCoinsButton->onClick.add([this] { WatchAdForCoins(); });
}

void CurrencyManager::OpenCoinShopPanel(bool closeAfterAd) {
    const int reward = rewardSettings.adRewardedAmount;
    if (reward == 0) return;

    // With a limit of 5 and 3 recent stamps this is 2. It is negative when the limit has dropped
    // below the ads already watched, which showWatchCount displays as 0.
    watchCount = rewardSettings.coinsWatchLimit - adsWatchedInTheLastDay();
    showWatchCount();
    watchForCoinsTextLong->text = fmt::format("Watch an ad to get {} coins", reward);
    watchForCoinsTextShort->text = std::to_string(reward);
    closeAfterWatched = closeAfterAd;

    SoundMaker::instance->playClickSound();
    coinsShopPanel->show();
    coinsShopPanel->moveToFront(); // Other dialogs lead here.
}

void CurrencyManager::showWatchCount() {
    watchCountText->text = std::to_string(std::max(watchCount, 0));
    watchForCoinsButton->face->color = watchCount > 0 ? coinsButtonActiveColor : coinsButtonInactiveColor;
}

void CurrencyManager::WatchAdForCoins() {
    if (watchCount > 0) return AdMenager::instance->showRewardedAdFor("coins", [this] { rewardCoinsAd(); });
    UIManager::instance->showMessage(fmt::format("You can watch maximum {} ads a day", rewardSettings.coinsWatchLimit),
                                     ErrorMessage, true);
}

void CurrencyManager::rewardCoinsAd() {
    const auto onPaid = [this](int balance) { OnCoinsModified(balance, false); };
    AddCoins(rewardSettings.adRewardedAmount, onPaid, {}, true, 0);
    // Logged before the decrement, so the event carries the count that still included this ad.
    AnalyticsEventManager::Instance->LogCoinsRewardedAdWatched(GameStateManager::Instance->gameStateString, watchCount);
    stampWatchedAd();
    --watchCount;
    showWatchCount();
    if (closeAfterWatched) coinsShopPanel->hide();
}

} // namespace pinvale
