/*
 * Gathers every message logged during the object's life, each ended by a line feed, with a mutex
 * so that logging and reading may happen on different threads.
 */
#pragma once

#include "platform/core/Log.h"

#include <mutex>
#include <string>

namespace pinvale::test {

/// Collects the log while it exists.
class LogCapture {
public:
    LogCapture() {
        logging::setListener([this](logging::Level, std::string_view message) {
            const std::scoped_lock lock(mutex_);
            text_.append(message).push_back('\n');
        });
    }
    // The listener holds `this`, so it must go before the members do.
    ~LogCapture() { logging::setListener({}); }

    std::string text() const {
        const std::scoped_lock lock(mutex_);
        return text_;
    }

private:
    mutable std::mutex mutex_;
    std::string text_;
};

} // namespace pinvale::test
