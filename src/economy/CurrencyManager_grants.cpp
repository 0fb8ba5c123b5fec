#include "backend/RetryOnce.h"
#include "economy/CurrencyManager.h"
#include "platform/core/Numbers.h"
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

int xpOfPrize(int prize, int coinsPerPoint, int mostPoints) {
    if (coinsPerPoint == 0) return 0;
    const double points = std::trunc((static_cast<double>(prize) - coinsPerPoint + 1) / coinsPerPoint) + 1;
    return std::min(mostPoints, truncateToInt(points));
}

} // namespace

void CurrencyManager::GetInventory(online::OnSuccess<online::Inventory> success, online::OnError error) {
    onlineService().getInventory(std::move(success), std::move(error));
}

void CurrencyManager::AddCoins(int amount, online::OnSuccess<int> success, online::OnError error, bool firstTime,
                               int xp_amount) {
    const auto addXpToo = [this, success, xp_amount](int balance) {
        AddXP(
            xp_amount, [this](int xpBalance) { OnXPModified(xpBalance); }, {}, true);
        callIfSet(success, balance);
    };
    grant("CN", amount, addXpToo, std::move(error), firstTime && xp_amount > 0);
}

void CurrencyManager::AddXP(int amount, online::OnSuccess<int> success, online::OnError error, bool firstTime) {
    grant("XP", amount, std::move(success), std::move(error), firstTime);
}

int CurrencyManager::GetXPFromPrize(int prize) const {
    return xpOfPrize(prize, levelsXP, levelsXPMax);
}

int CurrencyManager::GetXPFromPrizeLotd(int prize) const {
    return xpOfPrize(prize, lotdXP, lotdXPMax);
}

int CurrencyManager::GetXPFromPrizeClassic(int prize) const {
    return xpOfPrize(prize, classicXP, classicXPMax);
}

} // namespace pinvale
