#pragma once

#include "platform/Platform.h"
#include "platform/services/OnlineTypes.h"

namespace pinvale::BackEnd {

/// The players that this one follows. A failure is only logged: nothing changes, and the action does not run.
class FriendsManager : public Manager {
public:
    static inline Ref<FriendsManager> Instance;

    std::vector<online::Follow> friends;
    bool friendsSet = false; ///< The list has been read.

    /// Each of these also logs a failure, after which `onFailure` runs.
    void GetFriends(Action OnSuccessAction, Action onFailure = {});
    /// The first followed player of exactly that display name.
    std::optional<online::Follow> GetFriend(const std::string& name) const;

    /// `friendId` is a display name when `username` is set, else a player id.
    void AddFriend(bool username, const std::string& friendId, Action OnSuccessAction, Action onFailure = {});
    void RemoveFriend(const online::Follow& friendInfo, Action OnSuccessAction, Action onFailure = {});
};

} // namespace pinvale::BackEnd
