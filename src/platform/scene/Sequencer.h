#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Sequence.h"

namespace pinvale {

class Component;

struct SequenceTask {
    SequenceId id;
    const Component* owner;
    Sequence root;
    std::coroutine_handle<> innermost;
    std::int64_t dueFrame = 0;
    bool waitsForEndOfFrame = false;
    bool over = false;
};

/// Runs the scene's timed sequences, in the order they were started.
class Sequencer {
public:
    SequenceId start(const Component& owner, Sequence sequence);
    void stop(SequenceId id);
    void stopAll(const Component& owner);
    bool isRunning(SequenceId id) const;

    void resumeDue();
    void resumeAtEndOfFrame();

    /// Frees the sequences that are over. A stopped one may be on the call stack, so this waits for the frame's end.
    void sweep();

private:
    void resumeWhere(bool endOfFrame);
    static void resume(SequenceTask& task);

    std::vector<std::unique_ptr<SequenceTask>> tasks_;
    std::uint64_t lastId_ = 0;
};

} // namespace pinvale
