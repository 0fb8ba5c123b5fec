#include "backend/BackendStarter.h"

#include "backend/loginManager.h"
#include "economy/CurrencyManager.h"
#include "userlevels/collectionsManager.h"

namespace pinvale::BackEnd {
namespace {

void onInventory(const online::Inventory& inventory) {
    CurrencyManager::Instance->OnGetInventory(inventory);
    collectionsManager::Instance->GetOnlineCollections();
}

} // namespace

void BackendStarter::onStart() {
    loginManager::instance->Login([] { CurrencyManager::Instance->GetInventory(onInventory, {}); }, {});
}

} // namespace pinvale::BackEnd
