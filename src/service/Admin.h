#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Clock.h"

namespace pinvale::service {

class Database;

struct ItemReport {
    TimePoint time;
    std::string itemId;
    std::string reporterId;
    int category = 0;
    std::string reason;
};

/// What the operator can do to a database, also while a server or a game is using it.
///
/// A `player` is a player id or a display name. A refusal throws `std::runtime_error` and changes nothing.
class Admin {
public:
    /// Creates and fills the database when it is absent.
    Admin(const std::filesystem::path& database, const Clock& clock);
    ~Admin();

    void setSetting(const std::string& key, const std::string& value);
    /// The game notices at the player's next sign-in.
    void setCurator(const std::string& player, bool curator = true);
    /// Also ends the player's sessions. Without `until` the ban is permanent.
    void ban(const std::string& player, const std::string& reason, std::optional<TimePoint> until = {});
    void unban(const std::string& player);
    /// Sets one of the player data keys that players cannot write.
    void setPlayerKey(const std::string& player, const std::string& key, const std::string& value);
    /// Oldest first.
    std::vector<ItemReport> reports();

private:
    const Clock& clock_;
    std::unique_ptr<Database> database_;
};

} // namespace pinvale::service
