#include "content/Areas.h"
#include "content/Stage.h"
#include "economy/CurrencyManager.h"
#include "economy/SpinningWheel.h"

namespace pinvale::content {

void buildWallet(Stage& stage) { // PENDING
    stage.addManager<CurrencyManager>("CurrencyManager");
    stage.addManager<SpinningWheel>("SpinningWheel");
}

void wireWallet(Stage&) {} // PENDING

} // namespace pinvale::content
