/*
 * Lays the element out in every real frame and moves its middle so that the top edge stays where
 * it first was.
 */
#include "content/kit/TopEdge.h"

namespace pinvale::content {

void TopEdge::onRealFrame() {
    const Ref<Element> element = object()->get<Element>();
    element->layOut();
    const Vec3 at = object()->localPosition();
    const float halfHeight = element->size.y / 2;
    // With the middle at 100 and a height of 40, the edge is stored as 120; when the height grows
    // to 60, the middle moves to 90.
    if (!top_) top_ = at.y + halfHeight;
    if (at.y != *top_ - halfHeight) object()->setLocalPosition({at.x, *top_ - halfHeight, at.z});
}

} // namespace pinvale::content
