/*
 * Turns currency changes into requests to the online service. Additions go through one helper that
 * can try twice under a single request id, while subtractions are sent once. A coin grant starts a
 * second request for its XP, and only after the coins were added. Prize grants also keep their
 * request id in the preferences, so that a later repeat of an unpaid prize reuses it until success
 * removes it.
 */
#include "backend/RetryOnce.h"
#include "economy/CurrencyManager.h"
#include "economy/PrizeGrant.h"
#include "platform/services/OnlineService.h"
#include "platform/storage/Preferences.h"

namespace pinvale {
namespace {

// Both attempts carry one request id, so a grant whose answer was lost is not made twice.
void grant(const char* currency, int amount, online::OnSuccess<int> success, online::OnError error, bool retry,
           const std::string& requestId = onlineService().newRequestId()) {
    // The default argument is evaluated at each call, so a caller that passes no id gets a fresh
    // one.
    const online::CurrencyChange change{currency, amount, requestId};
    // `success` is copied into the request, not moved, because this lambda may run twice.
    const auto send = [change, success](online::OnError onError) {
        onlineService().addCurrency(change, success, std::move(onError));
    };
    if (!retry) return send(std::move(error));
    BackEnd::retryOnce(send, std::move(error), BackEnd::ReportFailure::Each);
}

// Makes a single attempt, so a failure goes straight to `error`.
void charge(const char* currency, int amount, online::OnSuccess<int> success, online::OnError error) {
    onlineService().subtractCurrency({currency, amount, {}}, std::move(success), std::move(error));
}

// Chains the XP to the coins: if the coin request fails, no XP is requested. A failure of the XP
// request does not reach the caller, who gets the coin balance either way.
online::OnSuccess<int> addingXp(int xp, online::OnSuccess<int> success) {
    return [xp, success](int balance) {
        CurrencyManager::Instance->AddXP(
            xp, [](int xpBalance) { CurrencyManager::Instance->OnXPModified(xpBalance); }, {}, true);
        callIfSet(success, balance);
    };
}

// Item "a7" with 50 coins gives "grant:a7:50". The XP is not part of the key.
std::string requestIdKey(const PrizeGrant& prize) {
    return fmt::format("grant:{}:{}", prize.itemID, prize.coins);
}

} // namespace

// Drops any stored id first, so this counts as a new grant, whereas sendAgain alone repeats the
// stored one. After a failure the id stays stored for such a repeat. `onPaid` is called unchecked
// and must be set.
void PrizeGrant::send(online::OnSuccess<int> onPaid, online::OnError onFailure) const {
    settle();
    // Captures a copy of the grant, since callers may send from a temporary that is gone when the
    // answer arrives.
    const auto settleAndTell = [prize = *this, onPaid](int balance) {
        prize.settle();
        onPaid(balance);
    };
    sendAgain(settleAndTell, std::move(onFailure));
}

void PrizeGrant::sendAgain(online::OnSuccess<int> onPaid, online::OnError onFailure) const {
    const std::string requestId = prefs().getText(requestIdKey(*this), onlineService().newRequestId());
    // Stored before the request goes out, so the id survives if the game ends before the answer.
    // Prizes without an item are not stored, as equal amounts would share one key and pass for the
    // same grant.
    if (!itemID.empty()) prefs().setText(requestIdKey(*this), requestId);
    grant("CN", coins, addingXp(xp, std::move(onPaid)), std::move(onFailure), xp > 0, requestId);
}

void PrizeGrant::settle() const {
    prefs().remove(requestIdKey(*this));
}

void CurrencyManager::GetInventory(online::OnSuccess<online::Inventory> success, online::OnError error) {
    onlineService().getInventory(std::move(success), std::move(error));
}

void CurrencyManager::AddCoins(int amount, OnBalance success, online::OnError error, bool firstTime, int xp_amount) {
    grant("CN", amount, addingXp(xp_amount, std::move(success)), std::move(error), firstTime && xp_amount > 0);
}

void CurrencyManager::AddXP(int amount, OnBalance success, online::OnError error, bool firstTime) {
    grant("XP", amount, std::move(success), std::move(error), firstTime);
}

void CurrencyManager::AddStreakFreeze(int amount, OnBalance success, online::OnError error, bool firstTime) {
    grant("SF", amount, std::move(success), std::move(error), firstTime);
}

void CurrencyManager::AddSpeedrunSeconds(int amount, OnBalance success, online::OnError error, bool firstTime) {
    grant("SS", amount, std::move(success), std::move(error), firstTime);
}

void CurrencyManager::SubtractCoins(int amount, OnBalance success, online::OnError error) {
    // The class takes in the new balance before the caller's callback runs. The lambda holds a
    // plain `this`, so the manager must outlive the request.
    const auto store = [this, success](int balance) {
        OnCoinsModified(balance, false);
        callIfSet(success, balance);
    };
    charge("CN", amount, store, std::move(error));
}

void CurrencyManager::SubtractXP(int amount, OnBalance success, online::OnError error) {
    const auto store = [this, success](int balance) {
        OnXPModified(balance);
        callIfSet(success, balance);
    };
    charge("XP", amount, store, std::move(error));
}

// No handler of this class sees the new balance here; the caller has to take it from `success`.
void CurrencyManager::SubtractStreakFreeze(int amount, OnBalance success, online::OnError error) {
    charge("SF", amount, std::move(success), std::move(error));
}

void CurrencyManager::SubtractSpeedrunSeconds(int amount, OnBalance success, online::OnError error) {
    charge("SS", amount, std::move(success), std::move(error));
}

} // namespace pinvale
