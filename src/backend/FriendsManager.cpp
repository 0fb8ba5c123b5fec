/*
 * Keeps a local list of the followed players in step with the online service. GetFriends replaces
 * the list as a whole and AddFriend reads it again after a success, whereas RemoveFriend drops the
 * one entry without another read. The list changes only in the service's success callbacks, so it
 * shows the earlier state until they run.
 */
#include "backend/FriendsManager.h"

#include "platform/services/OnlineService.h"

namespace pinvale::BackEnd {
namespace {

auto logFailure(Action then) {
    return [then = std::move(then)](const online::Error& error) {
        logging::warning("{}", error.report);
        callIfSet(then);
    };
}

} // namespace

void FriendsManager::GetFriends(Action OnSuccessAction, Action onFailure) {
    const auto keep = [this, OnSuccessAction](const std::vector<online::Follow>& follows) {
        friends = follows;
        friendsSet = true;
        callIfSet(OnSuccessAction);
    };
    onlineService().listFollows(keep, logFailure(std::move(onFailure)));
}

std::optional<online::Follow> FriendsManager::GetFriend(const std::string& name) const {
    for (const online::Follow& follow : friends) {
        if (follow.displayName == name) return follow;
    }
    return std::nullopt;
}

void FriendsManager::AddFriend(bool username, const std::string& friendId, Action OnSuccessAction, Action onFailure) {
    // Since reading the list again shares onFailure, that action can also run after a follow that
    // succeeded.
    const auto readAgain = [this, OnSuccessAction, onFailure] { GetFriends(OnSuccessAction, onFailure); };
    if (username) {
        onlineService().addFollowByName(friendId, readAgain, logFailure(onFailure));
    } else {
        onlineService().addFollowById(friendId, readAgain, logFailure(onFailure));
    }
}

void FriendsManager::RemoveFriend(const online::Follow& friendInfo, Action OnSuccessAction, Action onFailure) {
    // The id is copied because friendInfo may refer to an element of the list that is being erased
    // from.
    const auto forget = [this, playerId = friendInfo.playerId, OnSuccessAction] {
        std::erase_if(friends, [&](const online::Follow& follow) { return follow.playerId == playerId; });
        callIfSet(OnSuccessAction);
    };
    onlineService().removeFollow(friendInfo.playerId, forget, logFailure(std::move(onFailure)));
}

} // namespace pinvale::BackEnd
