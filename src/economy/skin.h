#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// A ball skin. Play calls its hooks on the selected skin and on every equipped effect.
class skin : public Component {
public:
    Ref<Object> skinObject;

    void Reset();
    void OnFail();
    void OnBallDown();
    void OnBallDrag();
    void OnBallUp();
    virtual void OnBallCollision(Vec2 previousVelocity);
};

} // namespace pinvale
