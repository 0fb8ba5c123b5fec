#include "editor/HuedPlacable.h"

namespace pinvale {

void HuedPlacable::setHue(float value) {
    hue = value;
    for (const Ref<Sprite>& sprite : huedSprites) sprite->color = Color::hsv(hue, 1, 1).withAlpha(sprite->color.a);
}

} // namespace pinvale
