#pragma once

#include "platform/core/Result.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// As much of MS-NRBF as a generic list of texts, flags or flat records needs.
namespace pinvale::nrbf {

enum class Record : std::uint8_t {
    Header = 0,
    ClassWithKnownLayout = 1,
    SystemClass = 4,
    Class = 5,
    String = 6,
    Array = 7,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    ShortNullRun = 13,
    LongNullRun = 14,
    PrimitiveArray = 15,
    StringArray = 17,
};

enum class MemberType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class Primitive : std::uint8_t { None = 0, Boolean = 1, Int32 = 8 };

/// A record's member: a primitive, or with `Primitive::None` a text.
struct Field {
    std::string_view name;
    Primitive primitive = Primitive::None;
};

/// What a list holds. Without fields it is one of the two types below.
struct ElementType {
    std::string_view name;
    std::span<const Field> fields;
};

inline constexpr ElementType stringType{"System.String"};
inline constexpr ElementType booleanType{"System.Boolean"};

/// The name of a list's class starts with this, and goes on with its element's name and a comma.
inline constexpr std::string_view listNamePrefix = "System.Collections.Generic.List`1[[";

using Text = std::optional<std::string>;
using Value = std::variant<Text, bool, int>;

/// One element: a value for each field of its type, or a single value.
using Row = std::vector<Value>;

/// Checks every length and id against the size of `bytes`, so that memory stays in proportion to it.
Result<std::vector<Row>> readList(std::string_view bytes, const ElementType& type);

std::string writeList(std::span<const Row> rows, const ElementType& type);

} // namespace pinvale::nrbf
