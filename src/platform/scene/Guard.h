#pragma once

#include <exception>
#include <string_view>

namespace pinvale {

/// Logs an exception that reached the engine, and counts it.
void reportCaught(std::string_view where, const std::exception& exception);

/// How many exceptions the engine has caught in this process. Tests and tools fail when it rises.
int caughtExceptionCount();

/// Runs game code from the engine. An exception is reported and ends only this callback.
template <class Callback>
void guarded(std::string_view where, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& exception) {
        reportCaught(where, exception);
    }
}

} // namespace pinvale
