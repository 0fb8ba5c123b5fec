#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Checked views of a JSON document. They keep the JSON library, which is slow to compile, in one source file.
namespace pinvale::service::wire {

/// Writes JSON text as it goes. A writer stands for one value's place: a place that is given nothing holds null, and
/// `member` or `append` on an empty place makes it an object or a list. Each place is written once, and a place is done
/// once a later sibling is begun.
class Writer {
public:
    /// The JSON text of what `fill` writes. Refuses texts that are not UTF-8.
    static std::string print(const std::function<void(Writer)>& fill);

    void text(std::string_view value);
    void bytes(std::string_view value);
    void integer(std::int64_t value);
    void number(double value);
    void flag(bool value);
    void makeObject();
    void makeList();
    Writer member(std::string_view name);
    Writer append();

private:
    struct Output;

    Writer(Output& output, std::size_t depth) : output_(&output), depth_(depth) {}
    /// Closes what later siblings opened, and readies the place for its value.
    void begin();
    Writer next(char open, std::string_view name);

    Output* output_;
    std::size_t depth_; ///< Containers around the place.
};

/// Every accessor refuses a value of another type as `Invalid`, naming the member.
class Reader {
public:
    /// Hands the root of `json` to `read`. Refuses malformed JSON.
    static void parse(std::string_view json, const std::function<void(Reader)>& read);

    /// Missing or null.
    bool absent() const;
    std::string text() const;
    std::string bytes() const;
    std::int64_t integer(std::int64_t lowest, std::int64_t highest) const;
    double number() const;
    bool flag() const;
    Reader member(std::string_view name) const;
    std::vector<std::pair<std::string, Reader>> members() const;
    std::vector<Reader> elements() const;

private:
    Reader(const nlohmann::json& node, std::string_view name) : node_(&node), name_(name) {}
    void expect(bool matches, std::string_view kind) const;

    const nlohmann::json* node_;
    std::string_view name_;
};

} // namespace pinvale::service::wire
