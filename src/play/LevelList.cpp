/*
 * Reads and writes the level lists and collections as JSON. Loading goes from the asset file
 * through parse to the from_json functions, and writing goes through to_json and then lines, which
 * lays out the text. The conversions stand directly in pinvale because argument-dependent lookup,
 * by which the library finds them, does not see into an unnamed namespace.
 */
#include "play/LevelList.h"

#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Paths.h"
#include "platform/storage/Files.h"

#include <nlohmann/json.hpp>

namespace pinvale {
namespace {

using Json = nlohmann::ordered_json;

/// As a double a float would print with digits that it does not have.
Json number(float value) {
    // Goes through the shortest text that still names the float: 0.1f widened directly would print
    // as 0.10000000149011612, but by way of "0.1" it prints as 0.1.
    return parseDouble(formatShortest(value)).value_or(0);
}

Json pointJson(Vec2 point) {
    return {number(point.x), number(point.y)};
}

Vec2 pointFrom(const Json& json) {
    // at() throws when a coordinate is absent, and parse turns that into a Failure.
    return {json.at(0).get<float>(), json.at(1).get<float>()};
}

} // namespace

// The JSON library finds these by their names.

static void to_json(Json& json, const Gesture& gesture) {
    json = {{"time", number(gesture.time)},
            {"press", pointJson(gesture.press)},
            {"release", pointJson(gesture.release)},
            {"hold", number(gesture.hold)}};
}

static void from_json(const Json& json, Gesture& gesture) {
    // Filled by position, so the order here must match the fields of Gesture.
    gesture = {json.value("time", 0.0f), pointFrom(json.at("press")), pointFrom(json.at("release")),
               json.value("hold", 0.0f)};
}

static void to_json(Json& json, const ListedLevel& level) {
    // The prize is written only along with an id. Without one, json is still null here, and the
    // first json["code"] makes it an object. Keys keep the order in which they are added.
    if (!level.id.empty()) json = {{"id", level.id}, {"prize", level.prize}};
    json["code"] = level.code;
    json["side"] = level.side;
    json["hint"] = level.hintCode;
    json["solution"] = level.solution;
}

static void from_json(const Json& json, ListedLevel& level) {
    // Only code and side are required; a level without either throws. The others fall back to
    // empty or 0, which lets lists leave them out.
    level = {.code = json.at("code"),
             .side = json.at("side"),
             .hintCode = json.value("hint", ""),
             .solution = json.value("solution", std::vector<Gesture>()),
             .id = json.value("id", ""),
             .prize = json.value("prize", 0)};
}

static void to_json(Json& json, const ListedCollection& collection) {
    json = {{"name", collection.name},
            {"startIndex", collection.startIndex},
            {"difficulty", collection.difficulty},
            {"category", collection.category},
            {"levels", collection.levels}};
}

static void from_json(const Json& json, ListedCollection& collection) {
    collection = {json.at("name"), json.at("startIndex"), json.value("difficulty", 0), json.value("category", 0),
                  json.at("levels")};
}

namespace {

template <class Entry>
Result<std::vector<Entry>> parse(std::string_view text) {
    // One bad entry fails the whole list. Syntax errors, absent keys and wrong types all derive
    // from Json::exception, so they end up here alike.
    try {
        return Json::parse(text).get<std::vector<Entry>>();
    } catch (const Json::exception& error) {
        return Failure{error.what()};
    }
}

template <class Entry>
std::vector<Entry> load(std::string_view name) {
    const auto text = readFile(assetPath(fmt::format("levels/{}.json", name)));
    // An unreadable file and unparsable text share one path: both are logged and give an empty
    // list, which a caller cannot tell from a list that has no entries.
    auto entries = text ? parse<Entry>(*text) : text.failure();
    if (entries) return std::move(*entries);
    logging::error("The level list \"{}\" cannot be read: {}", name, entries.failure().message);
    return {};
}

/// An array with one entry a line, which keeps the files short and their changes easy to review.
template <class Entry, class Write>
std::string lines(const std::vector<Entry>& entries, Write write) {
    std::string text;
    // The separator goes before each entry, so none trails after the last. An empty list becomes
    // "[", a line break and "]".
    for (const Entry& entry : entries) text += (text.empty() ? "\n" : ",\n") + write(entry);
    return "[" + text + "\n]";
}

std::string levelLines(const std::vector<ListedLevel>& levels) {
    return lines(levels, [](const ListedLevel& level) { return Json(level).dump(); });
}

std::string collectionLines(const ListedCollection& collection) {
    Json head = collection;
    head.erase("levels");
    // dump() would put the levels on one line, so the head is dumped without them, loses its
    // closing brace and gets the levels appended one to a line. The "}}" in the format is a single
    // brace that closes the object again. The comma is right because the head always has other
    // keys.
    std::string text = head.dump();
    text.pop_back();
    return fmt::format(R"({},"levels":{}}})", text, levelLines(collection.levels));
}

} // namespace

Result<std::vector<ListedLevel>> parseLevelList(std::string_view json) {
    return parse<ListedLevel>(json);
}

Result<std::vector<ListedCollection>> parseCollections(std::string_view json) {
    return parse<ListedCollection>(json);
}

std::string writeLevelList(const std::vector<ListedLevel>& levels) {
    return levelLines(levels) + '\n';
}

std::string writeCollections(const std::vector<ListedCollection>& collections) {
    return lines(collections, collectionLines) + '\n';
}

std::vector<ListedLevel> loadLevelList(std::string_view name) {
    return load<ListedLevel>(name);
}

std::vector<ListedCollection> loadCollections() {
    return load<ListedCollection>("collections");
}

} // namespace pinvale
