#include "backend/FriendsManager.h"

#include "platform/services/OnlineService.h"

namespace pinvale::BackEnd {
namespace {

void logFailure(const online::Error& error) {
    logging::warning("{}", error.report);
}

} // namespace

void FriendsManager::GetFriends(Action OnSuccessAction) {
    const auto keep = [this, OnSuccessAction](const std::vector<online::Follow>& follows) {
        friends = follows;
        friendsSet = true;
        callIfSet(OnSuccessAction);
    };
    onlineService().listFollows(keep, logFailure);
}

std::optional<online::Follow> FriendsManager::GetFriend(const std::string& name) const {
    for (const online::Follow& follow : friends) {
        if (follow.displayName == name) return follow;
    }
    return std::nullopt;
}

void FriendsManager::AddFriend(bool username, const std::string& friendId, Action OnSuccessAction) {
    const auto readAgain = [this, OnSuccessAction] { GetFriends(OnSuccessAction); };
    if (username) {
        onlineService().addFollowByName(friendId, readAgain, logFailure);
    } else {
        onlineService().addFollowById(friendId, readAgain, logFailure);
    }
}

void FriendsManager::RemoveFriend(const online::Follow& friendInfo, Action OnSuccessAction) {
    const auto forget = [this, playerId = friendInfo.playerId, OnSuccessAction] {
        std::erase_if(friends, [&](const online::Follow& follow) { return follow.playerId == playerId; });
        callIfSet(OnSuccessAction);
    };
    onlineService().removeFollow(friendInfo.playerId, forget, logFailure);
}

} // namespace pinvale::BackEnd
