#pragma once

#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/ui/Control.h"
#include "platform/ui/Layout.h"

namespace pinvale {

/// A window onto a taller layout, moved by drag, fling and wheel.
class ScrollArea : public Control {
public:
    using Control::Control;

    Ref<Clip> viewport;
    Ref<Layout> content; ///< A child of the viewport. Rows are the children of its object.
    Ref<Image> thumb;    ///< Shows the position while there is more than fits.

    Ref<Object> emptyState; ///< Shown while the content has no more than `fixedItems` items.
    int fixedItems = 0;

    /// Pixels from the content's top to the window's.
    float offset() const { return offset_; }
    /// Clamped to the content at the frame's end, so it may be called right after adding rows.
    void scrollTo(float offset);
    void scrollToTop() { scrollTo(0); }
    /// Brings a descendant of the content to the middle of the window, as far as the content allows.
    void reveal(Ref<Object> item);

    std::string caption() const override { return {}; }
    void onFrame() override;

protected:
    void arrange() override;
    void handlePress(Vec2 /*screenPosition*/) override { velocity_ = 0; }
    bool takesDrags() const override { return true; }
    void handleDragBegin(const Drag& drag) override;
    void handleDrag(const Drag& drag) override;
    void handleDragEnd(const Drag& /*drag*/) override { dragging_ = false; }
    bool handleWheel(float notches) override;

private:
    float maxOffset() const;
    void placeThumb();

    float offset_ = 0;
    float velocity_ = 0; ///< Pixels a frame.
    bool dragging_ = false;
};

} // namespace pinvale
