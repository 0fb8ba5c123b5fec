#pragma once

#include "platform/scene/Object.h"

namespace pinvale {

/// The root of a piece of UI. What lies below it draws in tree order, whatever its z.
///
/// Under a screen canvas, world positions are logical pixels from the bottom left, and the camera does not apply.
/// Screen canvases draw over the world, in tree order. A world canvas is seen through the camera, as one item at its
/// own z. A canvas below another has no effect.
class Canvas : public Component {
public:
    enum class Space { Screen, World };

    explicit Canvas(Space space = Space::Screen) : space(space) {}

    Space space;
};

/// Fades everything on and below its object.
class Group : public Component {
public:
    float alpha = 1;
};

/// Cuts everything below its object, for the eye and the pointer, to an upright rectangle centred on it.
class Clip : public Component {
public:
    explicit Clip(Vec2 size) : size(size) {}

    Vec2 size;
};

} // namespace pinvale
