#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>
#include <utility>

/// The developer's log, on standard error. Safe from any thread. Never log a device id or a session token.
namespace pinvale::logging {

enum class Level { Info, Warning, Error };

void write(Level level, std::string_view message);

/// Drops messages below `level`.
void setThreshold(Level level);

/// Also hands every message to `listener`, whatever the threshold; an empty function removes it.
void setListener(std::function<void(Level, std::string_view)> listener);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace pinvale::logging
