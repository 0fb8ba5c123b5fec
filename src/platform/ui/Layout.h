#pragma once

#include "platform/ui/Element.h"

namespace pinvale {

/// Places its active children that have an Element, in child order. Children may come, go and move at any time.
class Layout : public Element {
public:
    using Element::Element;

    Vec2 padding{0}; ///< Left and right; top and bottom.
    float spacing = 0;

    /// How many children it placed last time.
    int itemCount() const { return static_cast<int>(items_.size()); }

protected:
    /// The children to place. Valid until the tree changes.
    const std::vector<Element*>& gatherItems();

private:
    std::vector<Element*> items_;
};

/// A row from left to right, or a column from top to bottom. Stretching children share the spare length equally.
class Stack : public Layout {
public:
    enum class Direction { Row, Column };

    explicit Stack(Direction direction, Vec2 size = Vec2(0)) : Layout(size), direction(direction) {}

    Direction direction;
    Align justify = Align::Center; ///< Along the stack. Start is left or top.
    Align align = Align::Center;   ///< Across it.

protected:
    void arrange() override;

private:
    /// Gives every item its size, and returns their length together with the gaps.
    float sizeItems(const std::vector<Element*>& items, int along);
};

/// Equal columns that fill its width, row by row from the top. It is as high as its rows.
class Grid : public Layout {
public:
    Grid(int columns, float cellHeight) : columns(columns), cellHeight(cellHeight) {}

    int columns;
    float cellHeight;

protected:
    void arrange() override;
};

} // namespace pinvale
