#include "backend/BackEndManager.h"
#include "content/Areas.h"
#include "content/Stage.h"
#include "economy/CurrencyManager.h"
#include "economy/SpinningWheel.h"

namespace pinvale::content {

void buildWallet(Stage& stage) { // PENDING
    stage.addManager<CurrencyManager>("CurrencyManager");

    // The daily wheel comes last, which makes it SpinningWheel::Instance.
    const auto backend = BackEnd::BackEndManager::instance;
    backend->collectionsRewardWheel = stage.addManager<SpinningWheel>("collectionsRewardWheel");
    backend->spinningWheel = stage.addManager<SpinningWheel>("SpinningWheel");
}

void wireWallet(Stage&) {} // PENDING

} // namespace pinvale::content
