#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace pinvale {

class Drawable;
class Object;
class Painter;
struct Letterbox;

/// Finds what is to be seen in a tree, and paints it from back to front. Hidden subtrees are not entered.
class DrawOrder {
public:
    void paint(const Object& root, const Letterbox& letterbox, Painter& painter);

private:
    enum class Space { World, WorldCanvas, Screen };

    /// What an object inherits from those above it.
    struct Setting {
        Space space = Space::World;
        float z = 0;
        float alpha = 1;
        Rect clip;
    };

    struct Item {
        const Drawable* drawable = nullptr;
        const Object* object = nullptr;
        Setting setting;
        std::size_t treeOrder = 0;
    };

    void collect(const Object& object, Setting setting);
    const Affine& viewOf(Space space) const { return space == Space::Screen ? screenView_ : worldView_; }

    std::vector<Item> items_;
    Affine worldView_;
    Affine screenView_;
};

} // namespace pinvale
