#pragma once

#include <vector>

#include "platform/render/Drawable.h"

namespace pinvale {

/// Triangles in one colour, with smooth outer edges.
class Mesh : public Drawable {
public:
    std::vector<Vec2> corners; ///< Three for each triangle, in the object's coordinates and in either winding.

    void draw(Painter& painter) const override;
};

} // namespace pinvale
