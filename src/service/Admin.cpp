#include "service/Admin.h"

#include "platform/core/Paths.h"
#include "platform/core/Strings.h"
#include "service/StartingData.h"
#include "service/rules/Accounts.h"
#include "service/rules/Periods.h"
#include "service/rules/PlayerData.h"
#include "service/rules/Settings.h"

namespace pinvale::service {
namespace {

/// Ids come first, so that nobody can divert a command by taking another player's id for a name.
std::string resolve(Store& store, const std::string& player) {
    if (store.exists("SELECT 1 FROM players WHERE id = ?", {player})) return player;
    const auto id = accounts::idOfName(store, player);
    require(id.has_value(), ErrorCode::NotFound, "no player has the id or name " + player);
    return *id;
}

/// Anything else could not be sent to the players.
void requireUtf8(const std::string& text) {
    require(isValidUtf8(text), ErrorCode::Invalid, "a text is not valid UTF-8");
}

} // namespace

Admin::Admin(const std::filesystem::path& database, const Clock& clock)
    : clock_(clock), database_(openDatabase(database, assetPath("service"), clock.now())) {}

Admin::~Admin() = default;

void Admin::setSetting(const std::string& key, const std::string& value) {
    requireUtf8(key);
    requireUtf8(value);
    database_->write([&](Store& store) {
        settings::set(store, key, value);
        periods::reschedule(store);
    });
}

void Admin::setCurator(const std::string& player, bool curator) {
    setPlayerKey(player, online::curatorKey, curator ? "1" : "0");
}

void Admin::ban(const std::string& player, const std::string& reason, std::optional<TimePoint> until) {
    requireUtf8(reason);
    database_->write([&](Store& store) { accounts::ban(store, resolve(store, player), reason, until); });
}

void Admin::unban(const std::string& player) {
    database_->write([&](Store& store) { accounts::unban(store, resolve(store, player)); });
}

void Admin::setPlayerKey(const std::string& player, const std::string& key, const std::string& value) {
    requireUtf8(value);
    database_->write([&](Store& store) {
        Context context{store, clock_.now()};
        playerData::setServerKey(context, resolve(store, player), key, value);
    });
}

std::vector<ItemReport> Admin::reports() {
    std::vector<ItemReport> list;
    database_->read([&](Store& store) {
        auto row = store.query("SELECT reported, item, player, category, reason FROM reports ORDER BY rowid");
        for (; row; row.next()) list.push_back({row.time(0), row.text(1), row.text(2), row.integer(3), row.text(4)});
    });
    return list;
}

} // namespace pinvale::service
