/*
 * Colours an object's sprites by one hue, and passes a restored hue on to its dependents.
 */
#include "editor/HuedPlacable.h"

namespace pinvale {

void HuedPlacable::setHue(float value) {
    hue = value;
    for (const Ref<Sprite>& sprite : huedSprites) sprite->color = Color::hsv(hue, 1, 1).withAlpha(sprite->color.a);
}

void HuedPlacable::restoreValue(float value) {
    setHue(value);
    for (const Ref<placableObject>& linked : dependents()) {
        // Calls setHue() rather than restoreValue(), so partners that depend on each other don't
        // call back and forth.
        if (const auto partner = linked.as<HuedPlacable>()) partner->setHue(hue);
    }
}

} // namespace pinvale
