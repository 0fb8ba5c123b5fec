#pragma once

#include "platform/ui/Control.h"

namespace pinvale {

/// What lies where on the screen at one moment, flattened from the tree. Its memory is reused by the next scan.
class HitMap {
public:
    /// A rectangle of a control, a blocking image or a text.
    struct Surface {
        Affine toScreen;
        Rect bounds; ///< In its own coordinates.
        Rect clip;   ///< On the screen.
        /// Who gets a press on it: itself, or for a blocking image the nearest control above. Null for nobody.
        Control* control = nullptr;
        const Text* text = nullptr; ///< A text takes no presses.
        bool isControl = false;
        bool opaque = false;
        float depth = 0; ///< Lower is nearer.
        int treeOrder = 0;

        bool covers(Vec2 screenPosition) const;
        /// The upright screen rectangle around what the clip leaves of it; crossed when that is nothing.
        Rect visibleRect() const;
    };

    enum class Texts { Skip, Include };

    void scan(Texts texts = Texts::Skip);

    /// From back to front.
    const std::vector<Surface>& surfaces() const { return surfaces_; }
    /// The nearest surface that takes a press there; null when it reaches the world.
    const Surface* at(Vec2 screenPosition) const;

private:
    struct Context;

    void visit(const Object& object, Context context);
    void addSurface(Component& component, const Affine& toScreen, Context& context);

    std::vector<Surface> surfaces_;
};

} // namespace pinvale
