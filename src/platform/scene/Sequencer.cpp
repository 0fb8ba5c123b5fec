/*
 * Runs coroutines against game time. A task owns its outermost sequence and remembers the
 * innermost one that waits; a Wait records when to go on, and resumeWhere() resumes the tasks that
 * are due. An awaited sequence shares its caller's task, and hands control and any exception back
 * when it ends. Stopping only marks a task; sweep() destroys it.
 */
#include "platform/scene/Sequencer.h"

#include "platform/scene/Guard.h"
#include "platform/scene/Scene.h"

namespace pinvale {

Sequence::~Sequence() {
    if (frame_) frame_.destroy();
}

std::coroutine_handle<> Sequence::ReturnToCaller::await_suspend(Frame finished) noexcept {
    return finished.promise().caller ? finished.promise().caller : std::noop_coroutine();
}

std::coroutine_handle<> Sequence::await_suspend(Frame caller) {
    frame_.promise().task = caller.promise().task;
    frame_.promise().caller = caller;
    return frame_;
}

void Sequence::await_resume() const {
    if (frame_.promise().exception) std::rethrow_exception(frame_.promise().exception);
}

void Wait::await_suspend(Sequence::Frame frame) const {
    SequenceTask& task = *frame.promise().task;
    task.innermost = frame;
    task.dueFrame = scene().frameCount() + frames;
    task.waitsForEndOfFrame = frames == 0;
}

Wait seconds(float duration) {
    constexpr double longest = 1e15;
    // 0.02 seconds is 1.2 frames and lasts 1; 0.03 is 1.8 and lasts 2. Zero and negative durations
    // last 1 too.
    if (!(duration * framesPerSecond >= 1.5)) return {{}, 1}; // Also for what is not a number.
    // The cap keeps even an infinite duration within the range of the frame count.
    return {{}, framesIn(std::min(double{duration}, longest))};
}

Wait nextFrame() {
    return {{}, 1};
}

Wait endOfFrame() {
    return {{}, 0};
}

SequenceId Sequencer::start(const Component& owner, Sequence sequence) {
    // Read before the move below, which empties `sequence`.
    const Sequence::Frame frame = sequence.frame_;
    SequenceTask& task = *tasks_.emplace_back(
        std::make_unique<SequenceTask>(SequenceTask{SequenceId{++lastId_}, &owner, std::move(sequence), frame}));
    frame.promise().task = &task;
    resume(task);
    return task.id;
}

void Sequencer::stop(SequenceId id) {
    // A sequence that stops itself still runs on to its next wait.
    for (const auto& task : tasks_) task->over |= task->id == id;
}

void Sequencer::stopAll(const Component& owner) {
    for (const auto& task : tasks_) task->over |= task->owner == &owner;
}

bool Sequencer::isRunning(SequenceId id) const {
    return std::ranges::any_of(tasks_, [id](const auto& task) { return task->id == id && !task->over; });
}

void Sequencer::resumeDue() {
    resumeWhere(false);
}

void Sequencer::resumeAtEndOfFrame() {
    resumeWhere(true);
}

void Sequencer::sweep() {
    std::erase_if(tasks_, [](const auto& task) { return task->over; });
}

void Sequencer::resumeWhere(bool endOfFrame) {
    const std::int64_t frame = scene().frameCount();
    // Tasks started during the walk have already run to their first wait, so this pass leaves them
    // out.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        SequenceTask& task = *tasks_[i];
        if (!task.over && task.waitsForEndOfFrame == endOfFrame && task.dueFrame <= frame) resume(task);
    }
}

void Sequencer::resume(SequenceTask& task) {
    task.innermost.resume();
    // An inner sequence may have ended and its caller may now be waiting, so only the end of the
    // root ends the task.
    if (!task.root.frame_.done()) return;
    task.over = true;
    guarded("a timed sequence", [&] { task.root.await_resume(); });
}

} // namespace pinvale
