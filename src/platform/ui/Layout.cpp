/*
 * Sizes and places the children of a row, a column or a grid. Both `arrange` methods gather the
 * active children that don't float, give them their sizes, and place each one only after that,
 * since its place depends on its size. A stack that fits its content takes its own size from the
 * children before it works out the spare length. Places are worked out as insets from the top left
 * corner and then turned into offsets from the centre.
 */
#include "platform/ui/Layout.h"

namespace pinvale {
namespace {

/// How much of `spare` goes before the content.
float leadOf(Align align, float spare) {
    return align == Align::Start ? 0 : align == Align::Center ? spare / 2 : spare;
}

/// The centre of an item whose top left corner lies `inset` right of and below that of a box of `outer` size.
Vec2 centerOf(Vec2 inset, Vec2 itemSize, Vec2 outer) {
    const Vec2 fromCenter = inset + (itemSize - outer) / 2.0f;
    // Insets grow downwards and offsets upwards, hence the sign. A 20 by 10 item at inset (0, 0)
    // of a 100 by 50 box has its centre at (-40, 20).
    return {fromCenter.x, -fromCenter.y};
}

float gapsBetween(std::size_t count, float spacing) {
    // The count is unsigned, so without the check an empty box would wrap `count - 1` round to a
    // huge number.
    return count > 1 ? spacing * static_cast<float>(count - 1) : 0;
}

} // namespace

const std::vector<Element*>& Layout::gatherItems() {
    items_.clear();
    for (const Object* child : object()->childNodes()) {
        if (!child->isActive()) continue;
        Element* element = child->get<Element>().get();
        if (element && !element->floating) items_.push_back(element);
    }
    return items_;
}

void Stack::arrange() {
    const int along = direction == Direction::Row ? 0 : 1;
    const int across = 1 - along;
    const std::vector<Element*>& items = gatherItems();

    const float length = sizeItems(items, along);
    if (fit[along]) size[along] = length + 2 * padding[along];
    if (fit[across]) {
        float breadth = 0;
        for (const Element* item : items) breadth = std::max(breadth, item->size[across]);
        size[across] = breadth + 2 * padding[across];
    }

    const Vec2 inner = size - 2.0f * padding;
    Vec2 inset = padding;
    inset[along] += leadOf(justify, inner[along] - length);
    for (Element* item : items) {
        inset[across] = padding[across] + leadOf(align, inner[across] - item->size[across]);
        item->placeAt(centerOf(inset, item->size, size));
        inset[along] += item->size[along] + spacing;
    }
}

float Stack::sizeItems(const std::vector<Element*>& items, int along) {
    const int across = 1 - along;
    const Vec2 inner = size - 2.0f * padding;
    // A box that fits its content has no spare length to share, so there a stretching item keeps
    // its own.
    const auto shares = [&](const Element& item) { return item.stretch[along] && !fit[along]; };

    float length = gapsBetween(items.size(), spacing);
    int sharers = 0;
    for (Element* item : items) {
        if (item->stretch[across] && !fit[across]) item->size[across] = inner[across];
        if (shares(*item)) {
            ++sharers;
            continue;
        }
        item->layOutAsChild();
        if (direction == Direction::Column && !fit.x) item->squeeze(inner.x);
        length += item->size[along];
    }

    // With 300 inside and 120 taken by gaps and fixed items, two sharers get 90 each. The first
    // pass must be over by now, since it adds up what is taken.
    const float share = sharers > 0 ? std::max(inner[along] - length, 0.0f) / static_cast<float>(sharers) : 0;
    for (Element* item : items) {
        if (shares(*item)) {
            item->size[along] = share;
            item->layOutAsChild();
            // Read back after the layout, because an item that fits its own content may not keep
            // the share it was given.
            length += item->size[along];
        } else if (direction == Direction::Row && !fit.x && length > inner.x + 0.5f) {
            // The row is too long, so each item in turn is offered what the others leave. With 100
            // inside and items of 60 and 70, the first is offered 30; if it takes that, the length
            // is 100 and the second stays as it is.
            const float others = length - item->size.x;
            item->squeeze(inner.x - others);
            length = others + item->size.x;
        }
    }
    return length;
}

void Grid::arrange() {
    const std::vector<Element*>& items = gatherItems();
    // Rounds up: 7 items in 3 columns make (7 + 2) / 3 = 3 rows. `columns` must not be 0.
    const int rows = (itemCount() + columns - 1) / columns;
    const Vec2 cell((size.x - 2 * padding.x - gapsBetween(columns, spacing)) / static_cast<float>(columns), cellHeight);
    size.y = static_cast<float>(rows) * cellHeight + gapsBetween(rows, spacing) + 2 * padding.y;

    int index = 0;
    for (Element* item : items) {
        if (item->stretch.x) item->size.x = cell.x;
        if (item->stretch.y) item->size.y = cell.y;
        item->layOutAsChild();
        const Vec2 place(index % columns, index / columns);
        // Passes the cell's size rather than the item's, so an item smaller than its cell sits in
        // the cell's middle.
        item->placeAt(centerOf(padding + place * (cell + spacing), cell, size));
        ++index;
    }
}

} // namespace pinvale
