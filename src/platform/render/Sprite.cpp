#include "platform/render/Sprite.h"

#include "platform/render/Painter.h"

namespace pinvale {

void Sprite::draw(Painter& painter) const {
    painter.sprite(*this);
}

bool Sprite::hidesItsClip(Painter& painter) const {
    return painter.hides(*this);
}

} // namespace pinvale
