#pragma once

#include "editor/HuedPlacable.h"

namespace pinvale {

/// A laser door. Its root is never scaled: x stretches the laser and the bars beside it, y the side handles.
/// Every part is 2 long at scale 1, so its x scale is half its length.
class PlacableDoor : public HuedPlacable {
public:
    Ref<Object> mainHandle; ///< The root's child 2; the laser is its child 0.
    Ref<Object> leftbar, rightbar;
    Ref<Object> leftHandleHolder, rightHandleHolder; ///< At the outer ends of the bars.
    Ref<Object> leftHandle, rightHandle;             ///< One in each holder, reaching along its -x and +x.
    Ref<BoxCollider> parentCollider;                 ///< Follows the laser's length; may be absent.

    void changeScaleX(float scaleChange, bool fromMovement) override;
    void changeScaleY(float scaleChange, bool fromMovement) override;
    void remeberScale() override;

private:
    float mainHandleScale = 1;
    float leftBarScale = 1, rightBarScale = 1;
    float leftHandleScale = 1, rightHandleScale = 1;
};

} // namespace pinvale
