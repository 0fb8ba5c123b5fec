#pragma once

#include "competitions/RoomData.h"
#include "platform/Platform.h"

namespace pinvale::BackEnd {

/// A private room that can be joined.
class RoomUIElement : public Component {
public:
    std::string roomID;
    int amount = 0; ///< The entry fee.

    Ref<Text> nameText, playersText, amountText, rewardTypeText;
    Ref<Button> joinButton;

    void SetRoom(const std::string& ID, const std::string& hostName, const RoomSettings& settings);
    void JoinRoom();

    void onStart() override;
};

} // namespace pinvale::BackEnd
