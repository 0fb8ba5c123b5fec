#pragma once

#include "platform/ui/Element.h"

namespace pinvale {

/// Keeps its object on a corner or edge of its parent's element, whatever size that takes.
class Anchor : public Element {
public:
    /// `side` runs from (-1, -1) at the bottom left to (1, 1) at the top right.
    explicit Anchor(Vec2 side) : side_(side) { floating = true; }

protected:
    void arrange() override { placeAt(side_ * object()->parent()->get<Element>()->size / 2.0f); }

private:
    Vec2 side_;
};

} // namespace pinvale
