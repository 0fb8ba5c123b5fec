#pragma once

#include "platform/core/Current.h"
#include "platform/core/Math.h"

namespace pinvale {

/// The logical screen in pixels, with the origin at the bottom left and y up. It is scaled to fit the window.
inline constexpr Vec2 screenSize{540, 960};
inline constexpr float screenAspect = 540.0f / 960.0f;

/// The orthographic view of the world. Conversions follow a change at once.
class Camera : public Current<Camera> {
public:
    static constexpr float defaultSize = 5.4f;
    static constexpr Vec3 defaultPosition{0, 0, -10};

    Vec3 position = defaultPosition; ///< z does not matter: everything is in view.
    float size = defaultSize;        ///< Half the visible height, in world units.

    void reset() {
        position = defaultPosition;
        size = defaultSize;
    }

    float pixelsPerUnit() const { return screenSize.y / (2 * size); }
    Vec2 worldToScreen(Vec2 world) const { return (world - Vec2(position)) * pixelsPerUnit() + screenSize / 2.0f; }
    Vec2 screenToWorld(Vec2 screen) const { return (screen - screenSize / 2.0f) / pixelsPerUnit() + Vec2(position); }
    Rect view() const { return {screenToWorld(Vec2(0)), screenToWorld(screenSize)}; }
};

inline Camera& mainCamera() {
    return Camera::current();
}

} // namespace pinvale
