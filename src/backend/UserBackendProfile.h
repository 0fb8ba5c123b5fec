#pragma once

#include "platform/services/OnlineTypes.h"

namespace pinvale::BackEnd {

/// The signed-in player.
struct UserBackendProfile {
    bool newlyCreated = false;
    std::optional<std::string> displayName;
    std::string accountId;
    bool isBanned = false;

    /// The player data as last read by a sign-in; absent until one has read it. Later writes do not show here.
    std::optional<online::DataMap> data;
    bool dataIsCurrent = false; ///< The latest sign-in could read it.

    /// Null when the data lacks the key or has never been read.
    const online::DataRecord* record(const std::string& key) const {
        return data && data->contains(key) ? &data->at(key) : nullptr;
    }
    /// Empty in those cases.
    std::string value(const std::string& key) const { return record(key) ? record(key)->value : std::string(); }
};

} // namespace pinvale::BackEnd
