#pragma once

#include <cstddef>
#include <deque>
#include <functional>

namespace pinvale {

/// Holds the answers of outside services until the start of the next frame, so that none runs inside its request.
/// For the main thread only.
class AnswerQueue {
public:
    using Answer = std::function<void()>;

    void post(Answer answer) { waiting_.push_back(std::move(answer)); }

    /// Hands each answer that was waiting when the call began to `run`, oldest first. What they post waits.
    template <class Run>
    void deliver(Run&& run) {
        for (std::size_t due = waiting_.size(); due > 0 && !waiting_.empty(); --due) {
            const Answer answer = std::move(waiting_.front());
            waiting_.pop_front();
            run(answer);
        }
    }
    void deliver() {
        deliver([](const Answer& answer) { answer(); });
    }

    /// Drops what waits, as when the scene that asked is gone.
    void clear() { waiting_.clear(); }
    bool empty() const { return waiting_.empty(); }

private:
    std::deque<Answer> waiting_;
};

} // namespace pinvale
