#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

/// The server settings that the game and the service read, so that the operator's mistakes are refused.
namespace pinvale::service::settings {

enum class Kind {
    Integer,
    Switch, ///< 1 is on, 0 off.
    Number, ///< May have a fraction.
    Text,
    Record,  ///< A JSON object with every one of `fields`; other keys are ignored.
    Table,   ///< A JSON object of any keys, whose values are each `entry`, and which has every one of `fields`.
    Boolean, ///< Within JSON: true or false; 1 and 0 read as well.
    List,    ///< Within JSON: an array whose elements are each `entry`.
    Choice,  ///< Within JSON: one of `names`, in any case, or its number in `range`.
};

/// The numbers that an integer or a number may be.
struct Range {
    double least = -std::numeric_limits<double>::infinity();
    double most = std::numeric_limits<double>::infinity();
    bool leastIncluded = true;
};

struct Field;

/// What a setting, or a field within its JSON, may hold.
struct Value {
    Kind kind;
    Range range = {};
    std::vector<Field> fields;
    std::vector<Value> entry = {}; ///< One, for a table or a list.
    std::vector<std::string_view> names = {};
};

struct Field {
    std::string_view name;
    Value value;
};

struct Known {
    std::string_view key;
    Value value;
    std::string_view meaning;
};

/// In the order of docs/server.md.
const std::vector<Known>& known();

const Known* find(std::string_view key);

/// What `value` may be, in words: "integer, at least 1", "JSON record of `a`, `b`: integers, at least 0".
std::string describe(const Value& value);

/// Throws a `Refusal` for a key that nothing reads, or a value that could not be read for it, or is out of its range.
void check(std::string_view key, std::string_view value);

} // namespace pinvale::service::settings
