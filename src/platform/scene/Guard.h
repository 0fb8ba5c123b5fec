#pragma once

#include <exception>
#include <string_view>

namespace pinvale {

/// Logs an exception that reached the engine, and counts it.
void reportCaught(std::string_view where, const std::exception& exception);

/// How many exceptions the engine has caught in this process. Tests and tools fail when it rises.
int caughtExceptionCount();

/// Runs game code from the engine. An exception is reported and ends only this callback. `where` is any text, and
/// is read only then: the name of a component's type costs a strlen, and these run for every component every frame.
template <class Where, class Callback>
void guarded(const Where& where, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& exception) {
        reportCaught(std::string_view(where), exception);
    }
}

} // namespace pinvale
