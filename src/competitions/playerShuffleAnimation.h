#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// A strip of skins that runs past a window while an opponent is sought, and then shows the one found.
class playerShuffleAnimation : public Component {
public:
    static constexpr float trackLength = 5200; ///< Pixels, after which the strip repeats.
    static constexpr float skinScale = 1.5f;

    Ref<Object> track;
    Ref<Object> animationTransform; ///< Holds the skin found.
    Ref<Object> expression;         ///< The face drawn over it.

    void StartAnimation();
    void StopAnimation() { searching_ = false; }
    void Reset();
    void OnFound(const std::string& skinID);

    void onFrame() override;

private:
    bool searching_ = false;
    float speed_ = 0; ///< Pixels a frame.
};

} // namespace pinvale
