/*
 * Writes log lines to standard error and passes each message to a listener, if one is set. The
 * logger, the listener and the mutex that guards them live in one object, made at first use.
 */
#include "platform/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>

namespace pinvale::logging {
namespace {

/// Times in UTC, marked as such, as the times within messages are: a monitor need not know the machine's zone.
constexpr const char* linePattern = "[%Y-%m-%dT%H:%M:%S.%eZ] [%n] [%l] %v";

struct Output {
    Output() { logger.set_pattern(linePattern, spdlog::pattern_time_type::utc); }

    std::mutex mutex;
    // This sink does no locking of its own, so it must be used with the mutex held.
    spdlog::logger logger{"pinvale", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::function<void(Level, std::string_view)> listener;
};

Output& output() {
    static Output instance;
    return instance;
}

spdlog::level::level_enum toSpdlog(Level level) {
    // Indexed by the level's number, so the order here has to follow the enum.
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return levels[static_cast<int>(level)];
}

} // namespace

void write(Level level, std::string_view message) {
    std::scoped_lock lock(output().mutex);
    output().logger.log(toSpdlog(level), message);
    // The threshold binds only the logger, so the listener hears lower levels too. It runs with
    // the mutex held, so a listener that logs would deadlock.
    if (output().listener) output().listener(level, message);
}

void setThreshold(Level level) {
    std::scoped_lock lock(output().mutex);
    output().logger.set_level(toSpdlog(level));
}

void setListener(std::function<void(Level, std::string_view)> listener) {
    std::scoped_lock lock(output().mutex);
    output().listener = std::move(listener);
}

} // namespace pinvale::logging
