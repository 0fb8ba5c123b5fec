#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// A wall that the player turns by dragging it, within a range around its first angle. It keeps its angle over a
/// restart.
class rotatableObstacle : public Component {
public:
    Ref<Object> canvasTransform; ///< The range indicator, which is held still.
    Ref<Image> rotatableArea;    ///< Its fill is the range, as a share of a whole turn.

    void onStart() override;
    void onFrame() override;

private:
    float pointerAngle() const { return angleOf(pointer().position - screenPos); }
    void grab();
    void turnTowards(float angle);

    float startRotation = 0;
    float canvasStartRotation = 0;
    Vec2 screenPos{0};     ///< Of the pivot, at the press.
    float angleOffset = 0; ///< From the pointer to the wall's x axis, at the press.
    bool selected = false;
    bool outOfBounds = false;
};

} // namespace pinvale
