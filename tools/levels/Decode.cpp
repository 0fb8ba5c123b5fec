/*
 * Turns one level code, in any of three forms, into indented JSON on standard output. The command
 * hands its argument to decode, which brings it to the raw form, checks it and parses it. The
 * toJson overloads then build the JSON, from the level down to single keyframes. A step that fails
 * throws a std::runtime_error, and nothing is printed before the whole document is built.
 */
#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "Commands.h"
#include "levelformat/LevelCode.h"
#include "platform/core/Strings.h"

namespace pinvale::levels {
namespace {

using Json = nlohmann::ordered_json;

/// Four decimals tell every step of every span apart.
Json real(float value) {
    // The sum is done in double, so the JSON shows a short decimal and not the widened float: 0.1f
    // gives about 1000.00001, then 1000, then 0.1.
    return std::round(value * 1e4) / 1e4;
}

Json pair(Vec2 value) {
    return Json::array({real(value.x), real(value.y)});
}

// Takes a plain function pointer whose parameter is T, so the vector's element type picks the
// toJson overload. The overloads for keyframes and objects take their argument by value for this
// reason: one with a const reference would not match.
template <class T>
Json listOf(const std::vector<T>& values, Json (*convert)(T)) {
    Json list = Json::array();
    for (const T& value : values) list.push_back(convert(value));
    return list;
}

/// The name of an enumerator, or the bare digit of one that has none.
template <class Enum>
Json named(Enum value, std::initializer_list<const char*> names) {
    // Digits count from zero in the order of the names: an ExitSide of 2 gives "bottom", while 4
    // is past the list and stays the number 4.
    const auto digit = static_cast<std::size_t>(value);
    return digit < names.size() ? Json(names.begin()[digit]) : Json(digit);
}

Json toJson(ExitSide side) {
    return named(side, {"left", "right", "bottom", "top"});
}

Json toJson(StartMode mode) {
    return named(mode, {"atOnce", "onHit", "onButton"});
}

Json toJson(PathMode mode) {
    return named(mode, {"backAndForth", "loop", "stop"});
}

Json toJson(PathKeyframe keyframe) {
    return {{"position", pair(keyframe.position)},
            {"rotation", real(keyframe.rotation)},
            {"scale", pair(keyframe.scale)},
            {"time", real(keyframe.time)},
            {"start", toJson(keyframe.start)},
            {"returnTime", real(keyframe.returnTime)},
            {"returnStart", toJson(keyframe.returnStart)}};
}

Json toJson(const Motion& motion) {
    Json json = {{"spin", real(motion.spin)},
                 {"spinDirection", motion.spinDirection},
                 {"freezeOnHit", motion.freezeOnHit},
                 {"freezeOnButton", motion.freezeOnButton},
                 {"freezeTime", real(motion.freezeTime)}};
    // Without keyframes there is no path to describe, so mode, loopIndex and speedRatio are left
    // out too.
    if (motion.keyframes.empty()) return json;
    json["mode"] = toJson(motion.mode);
    json["loopIndex"] = motion.loopIndex;
    json["speedRatio"] = motion.speedRatio;
    json["keyframes"] = listOf(motion.keyframes, toJson);
    return json;
}

Json toJson(const PointPath& path) {
    return {{"speed", real(path.speed)},
            {"mode", toJson(path.mode)},
            {"activationMode", path.activationMode},
            {"points", listOf(path.points, pair)}};
}

Json toJson(ObjectDescription object) {
    Json json = {{"kind", nameOf(object.kind)},
                 {"position", pair(object.position)},
                 {"rotation", real(object.rotation)},
                 {"scale", pair(object.scale)}};
    // An unset optional leaves its key out, while a value that is set appears even when it is
    // zero.
    if (object.id) json["id"] = *object.id;
    if (object.detail) json["detail"] = *object.detail;
    if (object.partner) json["partner"] = *object.partner;
    if (!object.links.empty()) json["links"] = object.links;
    if (object.motion) json["motion"] = toJson(*object.motion);
    if (object.pointPath) json["pointPath"] = toJson(*object.pointPath);
    return json;
}

Json toJson(const LevelDescription& level) {
    Json json = {{"version", level.version}, {"zoomIndex", level.zoomIndex}, {"bounces", level.bounces}};
    json["exit"] = {{"side", toJson(level.exitSide())},
                    {"position", real(level.exit.position)},
                    {"halfLength", real(level.exit.halfLength)}};
    json["ballHolder"] = {{"position", pair(level.ballHolder.position)}, {"scale", real(level.ballHolder.scale)}};
    // Adds to the exit object made above, so it has to come after it. A plain frame prints neither
    // segment nor frame.
    if (level.hasCustomFrame()) {
        json["exit"]["segment"] = level.exit.segment;
        json["frame"] = listOf(level.frame, pair);
    }
    if (level.spider) json["spider"] = pair(*level.spider);
    json["objects"] = listOf(level.objects, toJson);
    return json;
}

template <class T>
T orFail(Result<T> result, std::string_view problem) {
    if (!result) throw std::runtime_error(fmt::format("{}: {}", problem, result.failure().message));
    return std::move(*result);
}

void decode(std::string code) {
    // Only an edit form decompresses as it stands.
    if (const auto playForm = levelcode::DecompressText(code)) code = *playForm;

    const std::string raw = orFail(levelcode::rawForm(code), "the code does not DecompressText");
    // Tested before the version is read, so a damaged code is reported as damaged and not as one
    // from a newer build.
    if (!levelcode::hasValidChecksum(raw)) throw std::runtime_error("the checksum is wrong");
    if (!levelcode::isValid(raw)) {
        throw std::runtime_error(fmt::format("version {} is newer than this build", levelcode::versionOf(raw)));
    }
    fmt::print("{}\n", toJson(orFail(levelcode::parse(raw), "the code is malformed")).dump(2));
}

} // namespace

void addDecodeCommand(CLI::App& app) {
    CLI::App* command = app.add_subcommand("decode", "Print a level code as JSON");
    // The option's own function does the decoding while the arguments are parsed, so an error in
    // the code leaves through the parse call.
    command
        ->add_option_function<std::string>(
            "CODE", [](const std::string& code) { decode(trim(code)); }, "A raw code, a play form or an edit form")
        ->required();
}

} // namespace pinvale::levels
