#pragma once

#include <stdexcept>

namespace pinvale {

/// Base of the systems of which a process has one at a time, and which components reach without being told.
template <class T>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    static bool exists() { return current_ != nullptr; }
    static T& current() {
        if (!current_) throw std::logic_error("the engine is not running");
        return static_cast<T&>(*current_);
    }

protected:
    Current() {
        if (current_) throw std::logic_error("only one engine can run at a time");
        current_ = this;
    }
    ~Current() { current_ = nullptr; }

private:
    static inline Current* current_ = nullptr;
};

} // namespace pinvale
