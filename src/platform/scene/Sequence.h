#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace pinvale {

struct SequenceTask;

/// Names a running sequence; the default names none.
enum class SequenceId : std::uint64_t {};

/// A timed sequence: a coroutine that waits for game time. Give it to Component::run, or `co_await` it from another
/// sequence. Take arguments by value, and never make a capturing lambda a coroutine.
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame finished) noexcept;
    };

    struct promise_type {
        SequenceTask* task = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr exception;

        Sequence get_return_object() { return Sequence(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    Sequence(Sequence&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    ~Sequence();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class Sequencer;

    explicit Sequence(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// What a sequence waits for.
struct [[nodiscard]] Wait : std::suspend_always {
    std::int64_t frames; ///< 0 is the end of this frame.

    void await_suspend(Sequence::Frame frame) const;
};

/// Resumes `duration` of game time later, counted in whole frames (framesIn), and never in this one.
Wait seconds(float duration);
Wait nextFrame();

/// Resumes after this frame's animation, before it is drawn.
Wait endOfFrame();

} // namespace pinvale
