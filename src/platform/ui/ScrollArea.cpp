/*
 * Moves a tall layout behind a window. Drags, flings, the wheel and `scrollTo` only change
 * `offset_` and may push it past either end; `arrange` then clamps it against the content's fresh
 * height and places the content and the thumb from it. A drag leaves its speed in `velocity_`,
 * which `onFrame` spends once the drag is over.
 */
#include "platform/ui/ScrollArea.h"

namespace pinvale {
namespace {

constexpr float friction = 0.95f; // The share of a fling's speed that is left after a frame.
constexpr float restingSpeed = 0.2f;
constexpr float pixelsPerNotch = 80;
constexpr float shortestThumb = 32;

} // namespace

void ScrollArea::scrollTo(float offset) {
    offset_ = offset;
    velocity_ = 0;
}

void ScrollArea::reveal(Ref<Object> item) {
    content->layOut();
    float y = 0;
    for (Ref<Object> node = item; node != content->object(); node = node->parent()) y += node->localPosition().y;
    // The item lies `y` above the content's centre, and `arrange` puts that centre at (size.y -
    // content->size.y) / 2 + offset. This is the offset at which the two cancel out.
    scrollTo((content->size.y - size.y) / 2 - y);
}

void ScrollArea::onFrame() {
    if (dragging_ || velocity_ == 0) return;
    // A press on a row is that row's, but it catches the list too.
    if (pointer().pressed || std::abs(velocity_) < restingSpeed) velocity_ = 0;
    offset_ += velocity_;
    velocity_ *= friction;
}

void ScrollArea::handleDragBegin(const Drag& /*drag*/) {
    dragging_ = true;
    velocity_ = 0;
}

void ScrollArea::handleDrag(const Drag& drag) {
    const float moved = toLocal(drag.position).y - toLocal(drag.position - drag.delta).y;
    offset_ += moved;
    // Averages the last steps, so that one jerky frame doesn't decide the fling: from rest, two
    // steps of 10 give 5, then 7.5.
    velocity_ = blend(velocity_, moved, 0.5f);
}

bool ScrollArea::handleWheel(float notches) {
    scrollTo(offset_ - notches * pixelsPerNotch);
    // False when everything fits, so that the wheel passes on to an enclosing control.
    return maxOffset() > 0;
}

float ScrollArea::maxOffset() const {
    return std::max(content->size.y - size.y, 0.0f);
}

void ScrollArea::arrange() {
    viewport->size = size;
    content->size.x = size.x;
    content->layOutAsChild();
    // Going through `scrollTo` also ends a fling that has run into either end.
    if (offset_ < 0 || offset_ > maxOffset()) scrollTo(std::clamp(offset_, 0.0f, maxOffset()));
    content->placeAt({0, (size.y - content->size.y) / 2 + offset_});

    if (emptyState) emptyState->setActive(content->itemCount() <= fixedItems);
    if (thumb) placeThumb();
}

void ScrollArea::placeThumb() {
    thumb->setEnabled(maxOffset() > 0);
    // Leaves before the division by `maxOffset()`, which is 0 here.
    if (!thumb->isEnabled()) return;
    thumb->size.y = std::max(size.y * size.y / content->size.y, shortestThumb);
    // In a window 200 high with content of 800 the thumb is 50 high, and moves from 75 at the top
    // to -75 at offset 600.
    thumb->offset = {size.x / 2 + 2 * thumb->size.x, (size.y - thumb->size.y) * (0.5f - offset_ / maxOffset())};
}

} // namespace pinvale
