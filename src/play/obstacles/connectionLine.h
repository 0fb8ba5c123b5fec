#pragma once

#include "platform/Platform.h"

namespace pinvale {

class MovementBehaviourV2;

/// The line from a button to an object that it drives: a horizontal and a vertical bar, each 1 by 1 at scale 1. The
/// button's placable lays it out, and the object's path colours it.
class connectionLine : public Component {
public:
    enum class State {
        Inactive,
        Active,  ///< The object waits for the button.
        Freezes, ///< The button freezes the object.
    };

    Ref<Object> xLine, yLine;
    Ref<Sprite> xSpriteRenderer, ySpriteRenderer;
    Color inactiveConnectionColor, activeConnectionColor, freezeConnectionColor;
    Ref<MovementBehaviourV2> movementBehaviourV2; ///< Lists this line in its `connectionLines`; may be empty.

    void show(State state);

    void onDestroy() override;
};

} // namespace pinvale
