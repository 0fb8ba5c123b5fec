#pragma once

#include "backend/OnlineGame.h"
#include "economy/CurrencyManager.h"
#include "economy/shop.h"
#include "economy/skin.h"

namespace pinvale::test {

/// The game on its start screen, with an empty wallet.
class WalletFixture : public BackEnd::OnlineGame {
protected:
    using Kind = online::Fault::Kind;

    static CurrencyManager& wallet() { return *CurrencyManager::Instance; }
    static shop& store() { return *shop::Instance; }
    static const std::string& counter() { return wallet().coinsTextGame->text; }

    static void spoil(const char* call, Kind kind, int times = 1, int delay = 0) {
        onlineService().injectFault(call, {.kind = kind, .times = times, .frames = delay});
    }

    /// Has the service pay, and the wallet hear of it.
    void earn(int coins, int xp = 0) {
        const auto onPaid = [](int total) { wallet().OnCoinsModified(total, false); };
        wallet().AddCoins(coins, onPaid, fail, true, xp);
        frames(3);
    }

    void watchAd(std::string_view button) {
        tapWhenShown(button);
        until([&] { return canTap("closeAd"); });
        until([&] { return !canTap("closeAd"); });
        frames(3);
    }
};

} // namespace pinvale::test
