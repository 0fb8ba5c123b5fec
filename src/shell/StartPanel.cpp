/*
 * While shown, places the camera and checks at intervals whether the inventory has returned, then
 * notifies CurrencyManager. Hiding it restores the camera and notifies CurrencyManager again.
 */
#include "shell/StartPanel.h"

#include "economy/CurrencyManager.h"
#include "shell/Countdown.h"

namespace pinvale {
namespace {

constexpr float walletPollSeconds = 1;

} // namespace

void StartPanel::onEnable() {
    timer_ = walletPollSeconds;
    rankObject->show();
    // Saved before the move below; otherwise onDisable would put the camera back at the panel's
    // own position.
    prevCameraPos = mainCamera().position;
    if (startCameraPos != Vec3(0)) mainCamera().position = startCameraPos;
    started = true;
}

void StartPanel::onFrame() {
    if (!countDown(timer_)) return;
    if (CurrencyManager::Instance->inventoryReturned) {
        CurrencyManager::Instance->OnStartPanelEnable();
    } else {
        // The timer is refilled only while the inventory is still outstanding.
        timer_ = walletPollSeconds;
    }
}

void StartPanel::onDisable() {
    timer_ = 0;
    // This also runs while the scene is torn down.
    if (rankObject) {
        rankObject->hide();
        mainCamera().position = prevCameraPos;
    }
    if (CurrencyManager::Instance) CurrencyManager::Instance->OnStartPanelDisable();
}

} // namespace pinvale
