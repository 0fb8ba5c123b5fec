/*
 * Runs the layout of single elements: `arrange` settles the size, then sprites on the same object
 * copy it. An element lays itself out once a frame unless its parent has already done so.
 */
#include "platform/ui/Element.h"

#include "platform/render/Sprite.h"

namespace pinvale {
namespace {

constexpr float lineHeight = 1.25f; // In ems.

} // namespace

void Element::layOut() {
    arrange();
    for (const auto& component : object()->components()) {
        if (component.get() == this) continue;
        if (auto* sprite = dynamic_cast<Sprite*>(component.get())) sprite->size = size;
    }
}

void Element::placeAt(Vec2 position) {
    if (placed_ && position == slot_) return;
    placed_ = true;
    slot_ = position;
    object()->setLocalPosition(position);
}

void Element::layOutAsChild() {
    managed_ = true;
    layOut();
}

void Element::onRealFrame() {
    // The mark lasts for one turn, so an element whose parent stops managing it lays itself out
    // again.
    if (!std::exchange(managed_, false)) layOut();
}

void Label::arrange() {
    text_->size = {fit.x ? 0 : size.x, fit.y ? 0 : size.y};
    if (fit.x) size.x = naturalSize().x;
    // Empty text keeps the height of one line: 25 at font size 20.
    if (fit.y) size.y = std::max(naturalSize().y, lineHeight * text_->fontSize);
}

void Label::squeeze(float maxWidth) {
    if (size.x > maxWidth) text_->size.x = size.x = std::max(maxWidth, text_->fontSize);
}

Vec2 Label::naturalSize() {
    const Text& text = *text_;
    // Width matters only to wrapping text, so resizing other text does not measure it again.
    const float wrapWidth = text.wrap ? text.size.x : 0;
    if (text.text != measured_.text || text.fontSize != measured_.fontSize || wrapWidth != measured_.wrapWidth) {
        measured_ = {text.text, text.fontSize, wrapWidth, text.naturalSize()};
    }
    return measured_.size;
}

void layOutBelow(Object& root) {
    if (!root.isLive()) return;
    // Parents go before children, so that children laid out by a parent skip their own turn.
    if (const Ref<Element> element = root.get<Element>()) element->onRealFrame();
    for (Object* child : root.childNodes()) layOutBelow(*child);
}

} // namespace pinvale
