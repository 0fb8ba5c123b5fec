/*
 * Logs the player in on start, then requests the inventory and hands it to the currency and
 * collection singletons. A failed login starts a timer that polls the manager's sign-in flag, and
 * a failed inventory request is repeated; both wait walletRetrySeconds between tries.
 */
#include "backend/BackendStarter.h"

#include "backend/BackEndManager.h"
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
    loginManager::instance->Login(
        [self = Ref(this)] {
            if (self) self->loadWallet();
        },
        [self = Ref(this)](const std::string&) {
            if (self) self->awaitSignIn();
        });
}

// A feature that needs the service signs in again; the wallet follows.
void BackendStarter::awaitSignIn() {
    // Each run arms at most one further timer, so the polling ends once the flag is found set.
    runAfter(walletRetrySeconds, [self = Ref(this)] {
        if (!self) return;
        if (BackEndManager::instance->logedIn) return self->loadWallet();
        self->awaitSignIn();
    });
}

void BackendStarter::loadWallet() {
    CurrencyManager::Instance->GetInventory(onInventory, [self = Ref(this)](const online::Error&) {
        if (self) self->runAfter(walletRetrySeconds, [self] { self->loadWallet(); });
    });
}

} // namespace pinvale::BackEnd
