#pragma once

#include <algorithm>
#include <chrono>

#include "platform/scene/Scene.h"

namespace pinvale {

/// Tells how many frames to run before each drawing, so that there are 60 a second at any display rate.
class FramePacer {
public:
    using Time = std::chrono::steady_clock::time_point;

    /// After a longer stall the game goes on from where it was, rather than race to catch up.
    static constexpr int mostFramesAtOnce = 8;

    explicit FramePacer(Time start) : nextFrameAt_(start) {}

    Time nextFrameAt() const { return nextFrameAt_; }

    /// For a time at or after nextFrameAt. It tolerates being a frame behind, so that the jitter of a 60 Hz display
    /// does not make it alternate between one frame and two.
    int takeFrames(Time now) {
        const std::int64_t behind = (now - nextFrameAt_) / frameTime;
        const int frames = static_cast<int>(std::clamp<std::int64_t>(behind, 1, mostFramesAtOnce));
        nextFrameAt_ = behind > mostFramesAtOnce ? now + frameTime : nextFrameAt_ + frames * frameTime;
        return frames;
    }

private:
    static constexpr std::chrono::nanoseconds frameTime =
        std::chrono::nanoseconds(std::chrono::seconds(1)) / framesPerSecond;

    Time nextFrameAt_;
};

} // namespace pinvale
