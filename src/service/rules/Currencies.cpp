/*
 * Keeps each player's balances, one for each currency code, between 0 and the largest `int`. `add`
 * and `subtract` share `applyChange`, which checks the change, skips one already applied under the
 * same request id, and only then writes. `awardCoins` bypasses these steps and no request id
 * protects it: calling it twice pays twice.
 */
#include "service/rules/Currencies.h"

#include <algorithm>
#include <array>
#include <limits>

namespace pinvale::service::currencies {
namespace {

constexpr std::string_view coins = "CN";
constexpr std::array<std::string_view, 5> codes{coins, "XP", "CR", "SS", "SF"};
// Sums are made in 64 bits and compared with this before they are stored, so narrowing them to
// `int` loses nothing.
constexpr std::int64_t maxBalance = std::numeric_limits<int>::max();
constexpr std::size_t maxRequestIdBytes = 128;
constexpr std::chrono::days requestIdLifetime{30};

// A player without a row for the currency has 0.
int balanceOf(Store& store, const std::string& playerId, std::string_view currency) {
    const auto row = store.query("SELECT amount FROM balances WHERE player = ? AND currency = ?", {playerId, currency});
    return row ? row.integer(0) : 0;
}

void setBalance(Store& store, const std::string& playerId, std::string_view currency, std::int64_t amount) {
    store.run("INSERT OR REPLACE INTO balances VALUES (?, ?, ?)", {playerId, currency, amount});
}

/// Notes the change's request id, and tells whether it had been noted before.
bool isRepeat(Context& context, const online::CurrencyChange& change, std::int64_t difference) {
    // A change without a request id is applied each time it is sent.
    if (change.requestId.empty()) return false;
    requireAtMost(change.requestId, maxRequestIdBytes, "The request id");
    Store& store = context.store;
    const std::string& self = context.caller.id;
    if (const auto earlier =
            store.query("SELECT difference FROM applied_changes WHERE player = ? AND currency = ? AND request_id = ?",
                        {self, change.currency, change.requestId})) {
        // Adding 50 and then subtracting 50 under one id compares 50 with -50 and is refused.
        require(earlier.int64(0) == difference, ErrorCode::Conflict, "This request id was used for another change");
        return true;
    }
    // Clears this player's old ids only when a new one is noted, so an id may be recognized for
    // longer than 30 days.
    store.run("DELETE FROM applied_changes WHERE player = ? AND applied < ?", {self, context.now - requestIdLifetime});
    store.run("INSERT INTO applied_changes VALUES (?, ?, ?, ?, ?)",
              {self, change.currency, change.requestId, difference, context.now});
    return false;
}

int applyChange(Context& context, const online::CurrencyChange& change, std::int64_t sign) {
    require(std::ranges::count(codes, change.currency) > 0, ErrorCode::Invalid, "There is no such currency");
    require(change.amount >= 0, ErrorCode::Invalid, "An amount cannot be negative");
    const std::int64_t difference = sign * change.amount;
    const int before = balanceOf(context.store, context.caller.id, change.currency);
    // A repeat gets the present balance, which later changes may have moved. A change of zero
    // returns before its request id is noted.
    if (difference == 0 || isRepeat(context, change, difference)) return before;

    const std::int64_t after = before + difference;
    require(after >= 0, ErrorCode::Invalid, "The balance is too small");
    require(after <= maxBalance, ErrorCode::Invalid, "The balance would be too large");
    setBalance(context.store, context.caller.id, change.currency, after);
    return static_cast<int>(after);
}

} // namespace

online::Inventory inventory(Context& context) {
    online::Inventory balances;
    for (const auto code : codes) balances.emplace(code, balanceOf(context.store, context.caller.id, code));
    return balances;
}

int add(Context& context, const online::CurrencyChange& change) {
    return applyChange(context, change, 1);
}

int subtract(Context& context, const online::CurrencyChange& change) {
    return applyChange(context, change, -1);
}

int coinsOf(Store& store, const std::string& playerId) {
    return balanceOf(store, playerId, coins);
}

// A negative amount pays nothing. A balance of 2147483600 awarded 100 stops at 2147483647.
void awardCoins(Store& store, const std::string& playerId, int amount) {
    const std::int64_t before = balanceOf(store, playerId, coins);
    setBalance(store, playerId, coins, std::min(before + std::max(amount, 0), maxBalance));
}

} // namespace pinvale::service::currencies
