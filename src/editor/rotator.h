#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// The rotation dial. It counts whole turns, and snaps to every eighth of one.
class rotator : public Component {
public:
    float tolerance = 0;           ///< Degrees on either side of a snapping angle.
    Ref<Image> rotationImage;      ///< Fills with the present turn.
    Ref<Image> rotationImageWhole; ///< Shows from one whole turn on, stronger with each.

    void setRotation(float degrees);
    /// The total, snapped.
    float GetTotalRotation() const;

    /// Both take the touch in the world.
    void grab(Vec2 touch) { lastAngle = angleTo(touch); }
    void turnTo(Vec2 touch);

private:
    float angleTo(Vec2 touch) const { return angleOf(touch - Vec2(object()->position())); }
    void SetFillImages();

    float totalRotation = 0;
    float lastAngle = 0; ///< Of the touch.
};

} // namespace pinvale
