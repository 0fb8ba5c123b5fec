#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// What an animation may do when it reaches a cue.
class animDeactivator : public Component {
public:
    bool parent = false; ///< deactivate hides the parent instead.
    Picture sprite;      ///< Put back, ready for the next showing.
    Ref<Sprite> spriteRenderer;

    void deactivate();
    /// Restarts the level in play.
    void Restart();
    void deactivateAnimation();
};

} // namespace pinvale
