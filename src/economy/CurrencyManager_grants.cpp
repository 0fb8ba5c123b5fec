#include "backend/RetryOnce.h"
#include "economy/CurrencyManager.h"
#include "platform/services/OnlineService.h"

namespace pinvale {
namespace {

// Both attempts carry one request id, so a grant whose answer was lost is not made twice.
void grant(const char* currency, int amount, online::OnSuccess<int> success, online::OnError error, bool retry) {
    const online::CurrencyChange change{currency, amount, onlineService().newRequestId()};
    const auto send = [change, success](online::OnError onError) {
        onlineService().addCurrency(change, success, std::move(onError));
    };
    if (!retry) return send(std::move(error));
    BackEnd::retryOnce(send, std::move(error), BackEnd::ReportFailure::Each);
}

void charge(const char* currency, int amount, online::OnSuccess<int> success, online::OnError error) {
    onlineService().subtractCurrency({currency, amount, {}}, std::move(success), std::move(error));
}

} // namespace

void CurrencyManager::GetInventory(online::OnSuccess<online::Inventory> success, online::OnError error) {
    onlineService().getInventory(std::move(success), std::move(error));
}

void CurrencyManager::AddCoins(int amount, OnBalance success, online::OnError error, bool firstTime, int xp_amount) {
    const auto addXpToo = [this, success, xp_amount](int balance) {
        AddXP(
            xp_amount, [this](int xpBalance) { OnXPModified(xpBalance); }, {}, true);
        callIfSet(success, balance);
    };
    grant("CN", amount, addXpToo, std::move(error), firstTime && xp_amount > 0);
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

void CurrencyManager::SubtractStreakFreeze(int amount, OnBalance success, online::OnError error) {
    charge("SF", amount, std::move(success), std::move(error));
}

void CurrencyManager::SubtractSpeedrunSeconds(int amount, OnBalance success, online::OnError error) {
    charge("SS", amount, std::move(success), std::move(error));
}

} // namespace pinvale
