#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Clock.h"

namespace pinvale::service {

class Database;

struct SettingValue {
    std::string key;
    std::string kind;                 ///< With the fields that a JSON value must have.
    std::optional<std::string> value; ///< Empty when the database has none.
    std::string meaning;              ///< Empty for a key that nothing reads.
};

struct ItemReport {
    TimePoint time;
    std::string itemId;
    std::string reporterId;
    int category = 0;
    std::string reason;
    std::optional<std::string> reporterName;
    std::optional<std::string> creatorId; ///< Empty once the item is gone.
    std::optional<std::string> creatorName;
    std::string categoryLabel;
};

struct PlayerRecord {
    std::string id;
    std::optional<std::string> name;
    std::optional<std::string> banReason; ///< Of the ban in force.
    std::optional<TimePoint> banEnd;      ///< Empty for a permanent ban.
    bool curator = false;
    std::optional<TimePoint> created; ///< Unknown for accounts older than the record of it.
    std::optional<TimePoint> lastSignIn;
    int coins = 0;
    std::map<std::string, std::string> serverKeys; ///< Those of the keys that only the operator sets that are set.
};

/// The moderation states as the operator names them, by the number that the items keep.
inline constexpr std::array<const char*, 4> moderationStates{"none", "awaiting", "approved", "rejected"};

struct LevelRecord {
    std::string id;
    std::string contentType;
    std::string title;
    TimePoint created;
    std::string moderation; ///< "none", "awaiting", "approved" or "rejected".
    bool listed = false;
    int reports = 0;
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
    /// Replaces the database (through a symbolic link, the file it leads to), and the journals beside it, with the copy
    /// in `backup`. Refuses while a server or a game holds the database, and when `backup` is not a sound Pinvale
    /// database; then nothing has changed. Says when the backup was written, and the time of its newest change.
    static std::string restore(const std::filesystem::path& database, const std::filesystem::path& backup);

    /// Refuses a key that nothing reads and a value that could not be read for it, keeping the one before.
    std::string setSetting(const std::string& key, const std::string& value);
    /// Every setting that is read, then those in the database that nothing reads.
    std::vector<SettingValue> settings();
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
    /// Takes the reports of an item off the list, those of one reporter when `reporter` is given, once they are
    /// dealt with.
    std::string clearReports(const std::string& itemId, const std::optional<std::string>& reporter = {});

    PlayerRecord player(const std::string& player);
    /// What the player has published, oldest first.
    std::vector<LevelRecord> levelsOf(const std::string& player);
    /// `state` is one of the moderation states of LevelRecord; another verdict can replace a wrong one.
    std::string moderate(const std::string& itemId, const std::string& state, const std::string& reason = "");
    std::string deleteLevel(const std::string& itemId);

private:
    std::filesystem::path file_;
    const Clock& clock_;
    std::unique_ptr<Database> database_;
};

} // namespace pinvale::service
