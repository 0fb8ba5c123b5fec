/*
 * Creates the wallet's manager and its two prize wheels, has their screens built, and then ties
 * them to screens that stand outside the wallet. buildWallet has to run before wireWallet, which
 * reads wheelPanel and the other pointers as they are at that moment.
 */
#include "backend/BackEndManager.h"
#include "content/Areas.h"
#include "content/wallet/WalletContent.h"
#include "economy/CurrencyManager.h"
#include "economy/SpinningWheel.h"
#include "shell/UIManager.h"
#include "userlevels/SwipePageCollections.h"

namespace pinvale::content {

void buildWallet(Stage& stage) {
    CurrencyManager& wallet = *stage.addManager<CurrencyManager>("CurrencyManager");
    wallet.flightLayer = stage.layer(Layer::Top);
    buildCoinCounter(stage, wallet);
    buildCoinShop(Ui(stage.layer(Layer::Dialog)), wallet);
    buildLives(stage, wallet);
    buildRanks(stage, wallet);

    BackEnd::BackEndManager& backend = *BackEnd::BackEndManager::instance;
    // Both wheels run on one class, and the back end keeps each in a field of its own, through
    // which wireWallet later finds the daily one.
    backend.collectionsRewardWheel = stage.addManager<SpinningWheel>("collectionsRewardWheel");
    backend.spinningWheel = stage.addManager<SpinningWheel>("dailyWheelManager");
    buildCollectionWheel(stage, *backend.collectionsRewardWheel);
    buildDailyWheel(stage, *backend.spinningWheel, wallet);
}

void wireWallet(Stage&) {
    const CurrencyManager& wallet = *CurrencyManager::Instance;
    wallet.livesObject->setParent(SwipePageCollections::Instance->collectionPanel, Keep::LocalPose);

    // These can open over a level in play.
    Refs<Object>& blocking = UIManager::instance->blockingPanels;
    blocking.insert(blocking.end(), {wallet.coinsShopPanel, wallet.livesPanel,
                                     BackEnd::BackEndManager::instance->spinningWheel->wheelPanel});
}

} // namespace pinvale::content
