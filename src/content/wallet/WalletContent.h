#pragma once

#include "content/Stage.h"
#include "content/kit/Ui.h"

namespace pinvale {
class CurrencyManager;
class SpinningWheel;
} // namespace pinvale

namespace pinvale::content {

/// The coin counter, the flying coin and the collection's bonus bar.
void buildCoinCounter(Stage& stage, CurrencyManager& wallet);
void buildCoinShop(const Ui& dialogs, CurrencyManager& wallet);
void buildLives(Stage& stage, CurrencyManager& wallet);
/// The XP bar and the throne of the start screen, and the panel that explains them.
void buildRanks(Stage& stage, CurrencyManager& wallet);
void buildDailyWheel(Stage& stage, SpinningWheel& wheel, CurrencyManager& wallet);
void buildCollectionWheel(Stage& stage, SpinningWheel& wheel);

} // namespace pinvale::content
