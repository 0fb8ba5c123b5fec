/*
 * Fills the top of a profile page and runs its follow button. `show` stores the id and the
 * nickname first, because the ownership test, the follow button and the record crowns all read
 * them. The button works in rounds: `SetFollowButton` sets its text and handler from the follow
 * list, a press shows the wait and asks `FriendsManager`, and the callbacks either set the button
 * up again or just end the wait.
 */
#include "userlevels/ProfileHeader.h"

#include "backend/BackEndManager.h"
#include "backend/FriendsManager.h"
#include "competitions/leaderboardsManager.h"
#include "economy/CurrencyManager.h"
#include "platform/core/Numbers.h"

namespace pinvale {

using BackEnd::FriendsManager;

bool ProfileHeader::isOwn() const {
    // With no profile shown and no player id known, both ids could be empty; that must not count
    // as a match.
    return !accountPageUserID.empty() && accountPageUserID == BackEnd::BackEndManager::instance->playerAccountID;
}

void ProfileHeader::show(const online::Account& account, const std::optional<online::DataMap>& data) {
    accountPageUserID = account.playerId;
    setNickname(account.displayName.value_or(""));
    nicknameEditButton->setActive(isOwn());
    followButton->setActive(!isOwn());
    if (!isOwn()) SetFollowButton();

    details->setActive(data.has_value());
    // Without data an empty map goes in, which resets the numbers and texts left by the profile
    // shown before.
    showDetails(data.value_or(online::DataMap()));
}

void ProfileHeader::setNickname(std::string name) {
    accountPageUserNickname = std::move(name);
    // "username" is only displayed. The stored name stays empty, so the crown tests do not take it
    // for a real one.
    accountPageNicknameText->text = accountPageUserNickname.empty() ? "username" : accountPageUserNickname;
}

void ProfileHeader::showDetails(const online::DataMap& data) {
    // A missing key gives an empty text, and `numberOf` turns what cannot be parsed into 0.
    const auto textOf = [&](const char* key) { return data.contains(key) ? data.at(key).value : std::string(); };
    const auto numberOf = [&](const char* key) { return parseInt(textOf(key)).value_or(0); };

    showVerification(textOf("verificationText"), parseInt(textOf("verificationColor")));
    crownText->text = std::to_string(numberOf("crownCount"));
    starsText->text = std::to_string(numberOf("stars"));
    creatorPointsText->text = std::to_string(numberOf("creatorPoints"));
    // The rank is worked out from the stars, so it follows them without a field of its own.
    showThrone(CurrencyManager::Instance->rankOf(numberOf("stars")), textOf("selectedSkin"));

    const leaderboardsManager& boards = *leaderboardsManager::instance;
    const bool classicRecord =
        !accountPageUserNickname.empty() && accountPageUserNickname == boards.classicRecordHolderName;
    bigCrownObject->setActive(classicRecord);
    // Someone who holds both records gets just the big crown.
    crownObject->setActive(!classicRecord && !accountPageUserNickname.empty() &&
                           accountPageUserNickname == boards.dailyRecordHolderName);
}

void ProfileHeader::showVerification(const std::string& text, std::optional<int> hue) {
    // The hue is in degrees: 120 becomes a third of the circle, a full green. Without a hue the
    // text is untinted and the badge is hidden.
    const Color color = hue ? Color::hsv(wrapDegrees(static_cast<float>(*hue)) / 360, 1, 1) : untinted;
    accountVerificationText->text = text;
    accountVerificationText->color = accountVerificationBadge->color = color;
    accountVerificationText->setActive(!text.empty());
    accountVerificationBadge->setActive(hue.has_value());
}

void ProfileHeader::SetFollowButton() {
    FriendsManager& follows = *FriendsManager::Instance;
    const Action again = [this] { SetFollowButton(); };
    const Action stopWaiting = [this] { showFollowWait(false); };
    if (!follows.friendsSet) {
        // Should the list not come, a press asks for it once more.
        followButton->onClick.set(again);
        showFollowWait(true);
        // `again` runs this method anew, which goes on to the follow or unfollow state if
        // `friendsSet` is true by then.
        return follows.GetFriends(again, stopWaiting);
    }

    showFollowWait(false);
    const auto followed = std::ranges::find(follows.friends, accountPageUserID, &online::Follow::playerId);
    if (followed == follows.friends.end()) {
        followText->text = "+follow";
        // The id is copied, so the press follows the player this handler was made for.
        followButton->onClick.set([this, &follows, again, stopWaiting, id = accountPageUserID] {
            showFollowWait(true);
            follows.AddFriend(false, id, again, stopWaiting);
        });
    } else {
        followText->text = "unfollow";
        // The entry is copied too, as an iterator into `friends` may not survive a change of the
        // list.
        followButton->onClick.set([this, &follows, again, stopWaiting, follow = *followed] {
            showFollowWait(true);
            follows.RemoveFriend(follow, again, stopWaiting);
        });
    }
}

void ProfileHeader::showFollowWait(bool waiting) {
    followWaiting->setActive(waiting);
    followText->setActive(!waiting);
    // Blocks a second press while a request is on its way.
    followButton->interactable = !waiting;
}

} // namespace pinvale
