#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The language of catalog filters and orders. Whatever it does not know is refused as `Invalid`.
///
///     filter     = all { "or" all }
///     all        = term { "and" term }
///     term       = "(" filter ")" | field ( "eq" | "lt" | "le" | "gt" | "ge" ) value
///     value      = 'text, with '' for a quote' | -12.5 | 2026-01-02T03:04:05.6Z
///     order      = field [ "asc" | "desc" ] { "," order }
namespace pinvale::service::filter {

enum class Type { Text, Number, Date };

/// A date is its milliseconds since 1970, which a double holds exactly.
using Value = std::variant<double, std::string>;

struct Field {
    std::string_view column;
    Type type = Type::Number;
};

/// Columns and operators come from fixed tables; only `value` holds the caller's words.
struct Node {
    enum class Kind { Comparison, All, Any };

    Kind kind = Kind::All;
    std::vector<Node> children;
    Field field;
    std::string_view sqlOperator;
    Value value;
};

struct SortKey {
    Field field;
    bool descending = false;
};

/// A blank text gives an `All` without children.
Node parse(std::string_view text);
std::vector<SortKey> parseOrder(std::string_view text);

} // namespace pinvale::service::filter
