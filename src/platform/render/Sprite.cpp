#include "platform/render/Sprite.h"

#include "platform/render/Painter.h"

namespace pinvale {

void Sprite::draw(Painter& painter) const {
    painter.sprite(*this);
}

} // namespace pinvale
