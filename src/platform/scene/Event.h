#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/Guard.h"

namespace pinvale {

using Action = std::function<void()>;

/// Names one listener of one event; 0 names none.
using ListenerId = int;

/// A list of listeners, run in the order they were added. Listeners may change the list or destroy its owner: an
/// emission runs those that were there when it began. A copy of an event has no listeners.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) = delete;

    ListenerId add(Listener listener) {
        listeners_.push_back({++lastId_, std::make_shared<Listener>(std::move(listener))});
        return lastId_;
    }
    void remove(ListenerId id) {
        std::erase_if(listeners_, [id](const Entry& entry) { return entry.id == id; });
    }
    void clear() { listeners_.clear(); }

    /// Makes `listener` the only one.
    void set(Listener listener) {
        clear();
        add(std::move(listener));
    }
    bool empty() const { return listeners_.empty(); }

    void emit(Args... args) const {
        for (const Entry& entry : std::vector<Entry>(listeners_)) {
            if (*entry.listener) guarded("a listener", [&] { (*entry.listener)(args...); });
        }
    }

private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<Listener> listener;
    };

    std::vector<Entry> listeners_;
    ListenerId lastId_ = 0;
};

/// Calls `action` unless it is empty.
template <class... Params, class... Args>
void callIfSet(const std::function<void(Params...)>& action, Args&&... args) {
    if (action) action(std::forward<Args>(args)...);
}

} // namespace pinvale
