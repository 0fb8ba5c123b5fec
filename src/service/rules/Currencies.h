#pragma once

#include "service/rules/Context.h"

namespace pinvale::service::currencies {

online::Inventory inventory(Context& context);
int add(Context& context, const online::CurrencyChange& change);
int subtract(Context& context, const online::CurrencyChange& change);

/// The player's balance of coins.
int coinsOf(Store& store, const std::string& playerId);

/// Pays a prize. Unlike `add` it cannot be refused: a balance that would overflow stops at the largest one.
void awardCoins(Store& store, const std::string& playerId, int amount);

} // namespace pinvale::service::currencies
