#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// A collider in the world that acts as a button, unless another one covers it.
class WorldButton : public Component {
public:
    Ref<Collider> collider;
    Action onClickAction;

    void onFrame() override;
};

} // namespace pinvale
