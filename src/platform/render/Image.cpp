/*
 * Draws an image whole, or the share of it given by its fill amount, as a bar growing from one
 * side or as a sector around its centre. Partial fills mostly draw the full sprite behind a cut,
 * so the picture is uncovered rather than squeezed.
 */
#include "platform/render/Image.h"

#include "platform/render/Painter.h"

namespace pinvale {
namespace {

void drawBar(Painter& painter, const Image& image, Vec2 growth) {
    if (image.cornerRadius > 0 && image.picture == Picture()) {
        // A rounded bar gets shorter rather than cut, so that its front is round too.
        const Vec2 missing = growth * glm::abs(image.size) * (1 - image.fillAmount);
        return painter.sprite(image, image.offset - missing / 2.0f, glm::abs(image.size) - glm::abs(missing), 0);
    }
    const Vec2 front = image.offset + growth * glm::abs(image.size) * (image.fillAmount - 0.5f);
    painter.cut(std::array{HalfPlane{front, -growth}});
    painter.sprite(image, image.border);
}

/// A cut must be convex, so the sector is drawn in two halves that meet along its middle.
void drawSector(Painter& painter, const Image& image, float turn) {
    // For a quarter from 90 with turn 1, the halves cover 90 to 135 and 135 to 180. The third
    // plane stops the faded edge of a thin sector from reaching out behind the centre.
    const float halfSweep = 180 * image.fillAmount * turn;
    const float middle = image.fillOrigin + halfSweep;
    for (const float side : {-1.0f, 1.0f}) {
        const float outwards = 90 * side * turn;
        painter.cut(std::array{
            HalfPlane{image.offset, direction(middle + side * halfSweep - outwards)},
            HalfPlane{image.offset, direction(middle + 90) * side * turn, false},
            HalfPlane{image.offset, direction(middle + side * halfSweep / 2), false},
        });
        painter.sprite(image, image.border);
    }
}

} // namespace

void Image::draw(Painter& painter) const {
    if (isWhole()) return painter.sprite(*this, border);
    // Written this way round so that NaN draws nothing either.
    if (!(fillAmount > 0)) return;
    switch (fill) {
    case Fill::FromLeft:
        return drawBar(painter, *this, {1, 0});
    case Fill::FromRight:
        return drawBar(painter, *this, {-1, 0});
    case Fill::FromBottom:
        return drawBar(painter, *this, {0, 1});
    case Fill::FromTop:
        return drawBar(painter, *this, {0, -1});
    default:
        return drawSector(painter, *this, fill == Fill::Clockwise ? -1 : 1);
    }
}

bool Image::hidesItsClip(Painter& painter) const {
    return isWhole() && border <= 0 && painter.hides(*this);
}

} // namespace pinvale
