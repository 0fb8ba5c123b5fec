/*
 * Keeps each setting as a row of text and converts it on reading. The typed reads go through
 * text(), so to them an absent key and an empty value look the same.
 */
#include "service/rules/Settings.h"

namespace pinvale::service {

PINVALE_WIRE_RECORD(settings::Matchmaking, matchEnabled, matches, maxStartTime);

namespace settings {

online::TextMap all(Context& context) {
    online::TextMap table;
    for (auto row = context.store.query("SELECT key, value FROM settings"); row; row.next()) {
        table.emplace(row.text(0), row.text(1));
    }
    return table;
}

void set(Store& store, const std::string& key, const std::string& value) {
    store.run("INSERT OR REPLACE INTO settings VALUES (?, ?)", {key, value});
}

std::string text(Store& store, std::string_view key) {
    const auto row = store.query("SELECT value FROM settings WHERE key = ?", {key});
    return row ? row.text(0) : "";
}

int integer(Store& store, std::string_view key, int fallback) {
    return parseInt(text(store, key)).value_or(fallback);
}

Matchmaking matchmaking(Store& store) {
    // A value that the decoder refuses gives the defaults: matching off and no queues.
    return record<Matchmaking>(store, "matchSettings");
}

} // namespace settings
} // namespace pinvale::service
