/*
 * Two templates, one writing and one reading, choose a branch by type at compile time and call
 * themselves for the contents of optionals, lists and maps. A type that no branch names is taken
 * for a record, whose fields are paired with their names and handled one by one. The two chains of
 * branches mirror each other, so a type added to one needs its counterpart in the other. The
 * functions at the end start the recursion at the root of a document.
 */
#pragma once

#include <limits>
#include <map>
#include <optional>
#include <type_traits>

#include "platform/core/Clock.h"
#include "service/wire/Json.h"

/// Turns values into JSON and back. Times are milliseconds since 1970, enumerations their numbers.
namespace pinvale::service::wire {

/// Binary content, which travels as Base64.
struct Bytes {
    std::string data;
};

/// Specialised by `PINVALE_WIRE_RECORD`.
template <class T>
struct Record;

/// Makes a plain struct a JSON object. List every field, in order; a member that is missing or null keeps the field's
/// initial value, and unknown members are ignored.
#define PINVALE_WIRE_RECORD(Type, ...)                                       \
    template <>                                                              \
    struct wire::Record<Type> {                                              \
        static void forEachField(auto& record, auto visit) {                 \
            auto& [__VA_ARGS__] = record;                                    \
            ::pinvale::service::wire::zip(visit, #__VA_ARGS__, __VA_ARGS__); \
        }                                                                    \
    }

/// Calls `visit(name, value)` for each value, taking the names from a list such as "id, type".
void zip([[maybe_unused]] auto visit, [[maybe_unused]] std::string_view names, auto&... values) {
    // Cuts one name off the front at each call. From "id, type" it takes "id" and drops four
    // characters; then "type" has no comma, so it is taken whole, and the minimum keeps the
    // removal within the text. The fold over the comma operator runs from left to right, which
    // keeps names and values in step.
    [[maybe_unused]] const auto nextName = [&names] {
        const std::string_view name = names.substr(0, names.find(','));
        names.remove_prefix(std::min(names.size(), name.size() + 2));
        return name;
    };
    (visit(nextName(), values), ...);
}

// Tells whether a type is made from a given template, such as std::vector, whatever its arguments.
template <class T, template <class...> class Template>
inline constexpr bool isA = false;
template <template <class...> class Template, class... Args>
inline constexpr bool isA<Template<Args...>, Template> = true;

template <class T>
void write(Writer out, const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        out.text(value);
    } else if constexpr (std::is_same_v<T, Bytes>) {
        out.bytes(value.data);
    } else if constexpr (std::is_same_v<T, bool>) {
        // Has to come before the integral branch, since bool is an integral type too and would be
        // written as a number.
        out.flag(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        out.integer(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_same_v<T, double>) {
        out.number(value);
    } else if constexpr (std::is_same_v<T, TimePoint>) {
        out.integer(value.time_since_epoch().count());
    } else if constexpr (isA<T, std::optional>) {
        // An empty optional writes nothing into its place.
        if (value) write(out, *value);
    } else if constexpr (isA<T, std::vector>) {
        out.makeList();
        for (const auto& element : value) write(out.append(), element);
    } else if constexpr (isA<T, std::map>) {
        out.makeObject();
        for (const auto& [key, entry] : value) write(out.member(key), entry);
    } else {
        Record<T>::forEachField(value, [&](auto name, const auto& field) { write(out.member(name), field); });
    }
}

template <class T>
void read(Reader in, T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        value = in.text();
    } else if constexpr (std::is_same_v<T, Bytes>) {
        value.data = in.bytes();
    } else if constexpr (std::is_same_v<T, bool>) {
        value = in.flag();
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        using Limits = std::numeric_limits<std::conditional_t<std::is_enum_v<T>, int, T>>;
        // The limits go to the reader so that the cast cannot cut a number short: a std::uint32_t
        // accepts 0 to 4294967295. Enumerations use the range of int, because std::numeric_limits
        // has no values for them.
        value = static_cast<T>(in.integer(Limits::min(), Limits::max()));
    } else if constexpr (std::is_same_v<T, double>) {
        value = in.number();
    } else if constexpr (std::is_same_v<T, TimePoint>) {
        value = TimePoint(TimePoint::duration(in.integer(INT64_MIN, INT64_MAX)));
    } else if constexpr (isA<T, std::optional>) {
        if (!in.absent()) read(in, value.emplace());
    } else if constexpr (isA<T, std::vector>) {
        // Appends to what the vector already holds, so elements that a field starts with would
        // stay in front.
        for (const Reader& element : in.elements()) read(element, value.emplace_back());
    } else if constexpr (isA<T, std::map>) {
        for (const auto& [key, entry] : in.members()) read(entry, value[key]);
    } else {
        Record<T>::forEachField(value, [&](auto name, auto& field) {
            // The test for absence is what lets a field keep its initial value.
            if (const Reader member = in.member(name); !member.absent()) read(member, field);
        });
    }
}

template <class T>
std::string encode(const T& value) {
    return Writer::print([&](Writer out) { write(out, value); });
}

/// Throws a `Refusal` when `json` does not hold a `T`.
template <class T>
T decode(std::string_view json) {
    // The braces give plain numbers a zero, so nothing is left uninitialised when members are
    // missing.
    T value{};
    Reader::parse(json, [&](Reader in) { read(in, value); });
    return value;
}

} // namespace pinvale::service::wire
