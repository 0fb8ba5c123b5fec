#pragma once

#include <string_view>
#include <vector>

/// The server settings that the game and the service read, so that the operator's mistakes are refused.
namespace pinvale::service::settings {

enum class Kind {
    Integer,
    Switch, ///< 1 is on, 0 off.
    Number, ///< May have a fraction.
    Text,
    Record, ///< A JSON object with every one of `fields`.
    Table,  ///< A JSON object of any keys, whose entries are records with `fields`, or numbers when there are none.
};

struct Known {
    std::string_view key;
    Kind kind;
    std::string_view meaning;
    std::vector<std::string_view> fields = {};
};

/// In the order of docs/server.md.
const std::vector<Known>& known();

const Known* find(std::string_view key);

std::string_view nameOf(Kind kind);

/// Throws a `Refusal` for a key that nothing reads, or a value that could not be read for it.
void check(std::string_view key, std::string_view value);

} // namespace pinvale::service::settings
