#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Object.h"

namespace pinvale {

class Painter;

/// Something seen while it runs; setEnabled hides it alone. In the world, drawables go from the highest z to the
/// lowest, and in tree order at equal z. Under a Canvas they go in tree order alone. Any drawable works in either.
class Drawable : public Component {
public:
    Color color = untinted;

    void setAlpha(float alpha) { color.a = alpha; }

    /// Draws in the object's own coordinates; the painter holds its transform, group alpha and clip.
    virtual void draw(Painter& painter) const = 0;
    /// Whether, as the painter is placed, it paints every pixel of the painter's clip opaquely. False when unsure.
    virtual bool hidesItsClip(Painter& /*painter*/) const { return false; }
};

} // namespace pinvale
