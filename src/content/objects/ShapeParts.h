#pragma once

#include "content/objects/ObjectShapes.h"
#include "levelcode/ObjectSizes.h"

namespace pinvale::content {

// The pieces that the kinds of level object are put together from.

/// Of a wall at its template's scale.
inline constexpr Vec2 plankSize = objectSize::plank;

/// A child at this depth draws over its parent, and one at its negative under it.
inline constexpr float overParent = -0.01f;

/// The drawing assets/art/objects/<name>.svg.
Picture objectArt(std::string_view name);
Ref<Sprite> addArt(Object& object, std::string_view name, Vec2 size, Color tint = untinted);
/// A plain bar in the walls' colour.
Ref<Sprite> addBar(Object& object, Vec2 size);
/// A soft light behind `object`, reaching `size`.
void addGlow(Object& object, Vec2 size, Color color);

/// How faint a wall that is not solid yet looks: the editor shows it more clearly than play does.
float faintAlpha(ObjectUse use);

/// A miniature has no colliders; there these give an empty Ref.
template <class Shape, class Size>
Ref<Shape> addSolid(Object& object, ObjectUse use, Size size) {
    return use == ObjectUse::Miniature ? nullptr : object.add<Shape>(std::move(size));
}

template <class Shape, class Size>
Ref<Shape> addTrigger(Object& object, ObjectUse use, Size size) {
    const Ref<Shape> collider = addSolid<Shape>(object, use, std::move(size));
    if (collider) collider->setTrigger(true);
    return collider;
}

/// A drawing and a solid box of the same size.
void addBlock(Object& object, ObjectUse use, std::string_view art, Vec2 size = plankSize);

} // namespace pinvale::content
