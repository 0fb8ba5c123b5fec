/*
 * Shows a room as a list row and joins it on a click; SetRoom must come first, since it stores the
 * id and fee that JoinRoom passes on.
 */
#include "competitions/RoomUIElement.h"

#include "competitions/ChallangeManager.h"
#include "economy/shop.h"
#include "shell/ClickBinding.h"

namespace pinvale::BackEnd {

void RoomUIElement::onStart() {
    bindClick(*joinButton, [this] { JoinRoom(); });
}

void RoomUIElement::SetRoom(const std::string& ID, const std::string& hostName, const RoomSettings& settings) {
    roomID = ID;
    amount = settings.amount;
    nameText->text = hostName;
    amountText->text = shop::GetCoinsText(amount);
    playersText->text = fmt::format("{} players", settings.maxPlayers);
    // Each style other than WinnerTakesAll reads "Top 3", the same split that RoomSettings::share
    // makes.
    rewardTypeText->text =
        std::string("rewards: ") + (settings.rewardStyle == RoomSettings::WinnerTakesAll ? "Only 1st" : "Top 3");
}

void RoomUIElement::JoinRoom() {
    ChallangeManager::Instance->JoinRoom(roomID, amount);
}

} // namespace pinvale::BackEnd
