#include "platform/render/Mesh.h"

#include "platform/render/Painter.h"

namespace pinvale {

void Mesh::draw(Painter& painter) const {
    painter.triangles(corners, color);
}

} // namespace pinvale
