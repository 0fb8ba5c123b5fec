#pragma once

#include "platform/Platform.h"

namespace pinvale {

class BallLouncher;

/// A trigger around the ball that tells the launcher what the pulled ball lies on.
class CollisionDetector : public Component {
public:
    Ref<BallLouncher> Launcher;
    Ref<Sprite> BallSprite;
    Color LightColor;
    Color DarkColor;
    Color inactiveColor; ///< While the ball lies on an obstacle.

    void onTriggerBegin(Ref<Collider> other) override;
    void onTriggerEnd(Ref<Collider> other) override;
};

} // namespace pinvale
