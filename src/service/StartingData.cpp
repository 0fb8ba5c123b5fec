/*
 * Opens a database and gives a new one its first content from a folder of files. `fill` stores the
 * settings and the blocked words, creates the house player, adds the catalog in that player's name
 * and starts the periods last, once their pool is filled. Each file goes through `load`, so a
 * fault in one surfaces as an exception that names it. Existing databases skip the filling but
 * share the last step of `openDatabase`.
 */
#include "service/StartingData.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "platform/core/Dates.h"
#include "platform/core/Strings.h"
#include "platform/storage/Files.h"
#include "service/rules/Accounts.h"
#include "service/rules/Items.h"
#include "service/rules/Periods.h"
#include "service/rules/Settings.h"

namespace pinvale::service {
namespace fs = std::filesystem;
namespace {

struct Entry {
    // May be empty, in which case an item gets a new id. For entries of the pool it is not used.
    std::string id;
    std::string contentType;
    // Counted back from the time of filling: 3 makes an item created three days earlier. Pool
    // entries ignore it.
    double ageDays = 1;
    std::optional<std::string> description;
    online::DisplayProperty displayProperties;
};

// `items` are inserted at once, while `pool` holds the rotated content types; `addCatalog` refuses
// an entry in the wrong list.
struct StartingCatalog {
    std::vector<Entry> items;
    std::vector<Entry> pool;
};

} // namespace

PINVALE_WIRE_RECORD(Entry, id, contentType, ageDays, description, displayProperties);
PINVALE_WIRE_RECORD(StartingCatalog, items, pool);

namespace {

/// Hands a file's content to `use`, and names the file in whatever goes wrong.
void load(const fs::path& file, const std::function<void(const std::string&)>& use) {
    try {
        const auto content = readFile(file);
        // A failed read comes back as a value; throwing it here sends it through the handler
        // below, which adds the file's name.
        if (!content) throw std::runtime_error(content.failure().message);
        use(*content);
    } catch (const std::exception& failure) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), failure.what()));
    }
}

/// The order of keys matters: it is the order of the shop's tiles and of the matchmaking queues.
void addSettings(Store& store, const std::string& json) {
    // Plain `nlohmann::json` would sort the keys; the ordered kind keeps them as the file has
    // them.
    const auto table = nlohmann::ordered_json::parse(json);
    for (const auto& [key, value] : table.items()) {
        // Strings are stored without their JSON quotes, anything else as JSON text: "abc" becomes
        // abc, and [1, 2] becomes [1,2].
        settings::set(store, key, value.is_string() ? value.get<std::string>() : value.dump());
    }
}

void addBlockedWords(Store& store, const std::string& lines) {
    for (const std::string& line : split(lines, '\n', EmptyPieces::Drop)) accounts::blockWord(store, trim(line));
}

// Leaves out the entry's id and age, which `addCatalog` applies itself. The title is the content
// type, except for player levels, and an entry without a description shows its level code.
online::NewItem toItem(const Entry& entry, const Player& house) {
    require(!entry.contentType.empty(), ErrorCode::Invalid, "an entry has no contentType");
    const std::string title = entry.contentType == items::playerLevel ? items::playerLevelTitle : entry.contentType;
    online::NewItem item{
        .contentType = entry.contentType,
        .title = {{online::neutralLanguage, title}},
        .description = {{online::neutralLanguage, entry.description.value_or(entry.displayProperties.levelCode)}},
        .displayProperties = entry.displayProperties,
    };
    // Overwrites any creator given in the file, so that every entry belongs to the house player.
    item.displayProperties.creatorAccountID = house.id;
    item.displayProperties.creatorDisplayName = periods::houseName;
    return item;
}

bool isRotated(const Entry& entry) {
    return entry.contentType == items::dailySpeedrun || entry.contentType == items::levelOfTheDay;
}

void addCatalog(Store& store, StartingCatalog catalog, const Player& house, TimePoint now) {
    // Oldest first, so items are inserted in the order of their creation times. Equal ages keep
    // their order in the file: ages 1, 5, 1 go in as 5, then the first 1, then the second.
    std::ranges::stable_sort(catalog.items, std::greater(), &Entry::ageDays);
    for (const Entry& entry : catalog.items) {
        require(!isRotated(entry), ErrorCode::Invalid, entry.contentType + " entries belong in the pool");
        // An empty id passes this test, as nothing is found in it, and is replaced by a new one
        // below.
        require(entry.id.find_first_of(" ,|") == std::string::npos, ErrorCode::Invalid, "bad id " + entry.id);
        items::insert(store, entry.id.empty() ? newId() : entry.id, toItem(entry, house), house.entityId,
                      addDays(now, -entry.ageDays));
    }
    for (const Entry& entry : catalog.pool) {
        require(isRotated(entry), ErrorCode::Invalid, entry.contentType + " entries are not rotated");
        periods::addToPool(store, toItem(entry, house));
    }
}

void fill(Store& store, const fs::path& folder, TimePoint now) {
    load(folder / "settings.json", [&](const std::string& json) { addSettings(store, json); });
    load(folder / "blocked-words.txt", [&](const std::string& lines) { addBlockedWords(store, lines); });
    // Must exist before the catalog is loaded, since its ids go into each item.
    const Player house = accounts::createUnowned(store, periods::houseName);
    // The catalog may be absent, which leaves the database without starting items; the two files
    // above are loaded unconditionally.
    if (const fs::path catalog = folder / "catalog.json"; fs::exists(catalog)) {
        load(catalog,
             [&](const std::string& json) { addCatalog(store, wire::decode<StartingCatalog>(json), house, now); });
    }
    periods::begin(store, now);
}

} // namespace

std::unique_ptr<Database> openDatabase(const fs::path& file, const fs::path& folder, TimePoint now) {
    auto database = std::make_unique<Database>(file, [&](Store& store) { fill(store, folder, now); });
    try {
        // Runs at each opening, for databases that already existed as well as for new ones.
        database->write(accounts::fillNameSkeletons);
    } catch (...) {
        rethrowNaming(file);
    }
    return database;
}

} // namespace pinvale::service
