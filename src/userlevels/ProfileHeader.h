#pragma once

#include "platform/Platform.h"
#include "platform/services/OnlineTypes.h"

namespace pinvale {

/// The top of a profile page: who the player is, what they have reached, and the button to follow them.
class ProfileHeader : public Component {
public:
    Ref<Text> accountPageNicknameText;
    Ref<Button> nicknameEditButton;
    Ref<Button> followButton;
    Ref<Text> followText;
    Ref<Object> followWaiting; ///< On the follow button, in place of its text, while the service is asked.

    Ref<Object> details; ///< All that is known only from the player's data.
    Ref<Text> accountVerificationText;
    Ref<Image> accountVerificationBadge;
    Ref<Text> crownText;
    Ref<Text> starsText;
    Ref<Text> creatorPointsText;
    Ref<Object> crownObject;    ///< For the holder of the daily speedrun's record.
    Ref<Object> bigCrownObject; ///< For the holder of the classic mode's.

    /// Puts up the throne of a rank, with the ball skin of that item id on it.
    std::function<void(int rank, const std::string& skinID)> showThrone;

    /// Both are empty until a profile has been shown.
    const std::string& accountID() const { return accountPageUserID; }
    const std::string& nickname() const { return accountPageUserNickname; }
    bool isOwn() const;

    /// Without `data`, only the name and the buttons show.
    void show(const online::Account& account, const std::optional<online::DataMap>& data);
    void setNickname(std::string name);

private:
    void showDetails(const online::DataMap& data);
    void showVerification(const std::string& text, std::optional<int> hue);
    void SetFollowButton();
    void showFollowWait(bool waiting);

    std::string accountPageUserID;
    std::string accountPageUserNickname;
};

} // namespace pinvale
