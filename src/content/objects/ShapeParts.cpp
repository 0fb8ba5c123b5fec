/*
 * Puts together the sprites, glows and colliders that level objects share. Drawings are added for
 * any use, while addBlock leaves its collider to addSolid, which skips it in a miniature.
 */
#include "content/objects/ShapeParts.h"

#include "content/kit/Theme.h"
#include "play/obstacles/FadingWall.h"

namespace pinvale::content {

Picture objectArt(std::string_view name) {
    return Picture::art(fmt::format("objects/{}", name));
}

Ref<Sprite> addArt(Object& object, std::string_view name, Vec2 size, Color tint) {
    return object.add<Sprite>(objectArt(name), size, tint);
}

Ref<Sprite> addBar(Object& object, Vec2 size) {
    const auto bar = object.add<Sprite>(Picture(), size, theme::ink);
    bar->cornerRadius = 0.06f;
    return bar;
}

void addGlow(Object& object, Vec2 size, Color color) {
    // Negating overParent gives +0.01, which puts the glow under its parent's drawing.
    object.addChild("glow", {0, 0, -overParent})->add<Sprite>(Picture::glow(), size, color.withAlpha(0.35f));
}

float faintAlpha(ObjectUse use) {
    // Only the editor gets 0.5; a miniature takes the same default from Fade as play does.
    return use == ObjectUse::Editor ? 0.5f : Fade().faintAlpha;
}

void addBlock(Object& object, ObjectUse use, std::string_view art, Vec2 size) {
    addArt(object, art, size);
    addSolid<BoxCollider>(object, use, size);
}

} // namespace pinvale::content
