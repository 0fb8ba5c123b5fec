#pragma once

#include "platform/core/Numbers.h"
#include "service/rules/Context.h"
#include "service/wire/Codec.h"

/// The server settings. The service reads a few itself, and falls back when the operator has mistyped one.
namespace pinvale::service::settings {

online::TextMap all(Context& context);
void set(Store& store, const std::string& key, const std::string& value);

/// Empty when the key is absent.
std::string text(Store& store, std::string_view key);
int integer(Store& store, std::string_view key, int fallback);

template <class Record>
Record record(Store& store, std::string_view key) {
    try {
        return wire::decode<Record>(text(store, key));
    } catch (const Refusal&) {
        return {};
    }
}

struct Matchmaking {
    bool matchEnabled = false;
    std::map<std::string, int> matches; ///< Entry fees by queue.
    double maxStartTime = 0;
};

Matchmaking matchmaking(Store& store);

} // namespace pinvale::service::settings
