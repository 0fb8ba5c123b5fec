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
/// A `player` is a player id or a display name. A refusal throws `std::runtime_error` and changes nothing. A change
/// returns one line that says what it did.
class Admin {
public:
    /// Creates and fills the database when it is absent; refuses a file that is not a Pinvale database.
    Admin(const std::filesystem::path& database, const Clock& clock);
    ~Admin();

    /// Writes a snapshot of the database to `file`, whole or not at all, while servers and games go on writing.
    void backUp(const std::filesystem::path& file);
    /// Replaces the database, and the journals beside it, with the copy in `backup`. Refuses while a server or a game
    /// holds the database, and when `backup` is not a sound Pinvale database; then nothing has changed.
    static void restore(const std::filesystem::path& database, const std::filesystem::path& backup);

    std::string setSetting(const std::string& key, const std::string& value);
    /// The game notices at the player's next sign-in.
    std::string setCurator(const std::string& player, bool curator = true);
    /// Also ends the player's sessions. Without `until` the ban is permanent. Refuses to end a ban in force sooner
    /// unless told to `replace` it.
    std::string ban(const std::string& player, const std::string& reason, std::optional<TimePoint> until = {},
                    bool replace = false);
    std::string unban(const std::string& player);
    /// Sets one of the player data keys that players cannot write.
    std::string setPlayerKey(const std::string& player, const std::string& key, const std::string& value);
    /// Oldest first.
    std::vector<ItemReport> reports();

private:
    std::filesystem::path file_;
    const Clock& clock_;
    std::unique_ptr<Database> database_;
};

} // namespace pinvale::service
