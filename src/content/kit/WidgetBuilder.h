#pragma once

#include "content/kit/Ui.h"

namespace pinvale::content {

/// The kit's own helper: adds a widget's object to a Ui, and sizes it by that Ui's options and layout.
class WidgetBuilder {
public:
    /// How the parent arranges the widget.
    enum class Flow { Free, Row, Column, Grid };
    /// The width that a widget takes when the options set none.
    enum class Width { Fixed, Fill, Content };

    static constexpr float capsule = 1000; ///< A corner radius that rounds the whole of the shorter side.

    explicit WidgetBuilder(const Ui& ui) : options(ui.options_), parent_(ui.parent_) {}

    const Ui::Options options;

    Flow flow() const;
    /// Whether the parent sets the width of a child that asks to fill it.
    bool offersWidth() const;
    /// The alignment of a new column's content: on the left in a row that is filled from the left.
    Align columnAlign() const;
    /// The colour of a field or track that stands out from what it lies on.
    Color sunkenColor() const;

    Ref<Object> addObject(Ui::Name name) const;

    /// A height of 0 is that of the content.
    template <class T, class... Args>
    Ref<T> add(Ui::Name name, Vec2 size, Width width, Args&&... args) const {
        const Ref<T> element = addObject(name)->add<T>(std::forward<Args>(args)...);
        shape(*element, size, width);
        return element;
    }
    void shape(Element& element, Vec2 size, Width width) const;
    /// In a grid, makes `element` take its whole cell.
    void fillCell(Element& element) const;
    Ref<Stack> addStack(Ui::Name name, Stack::Direction direction, Vec2 size, Width width, float spacing) const;

    /// A Ui whose root is not the parent of its widgets, or whose texts are not centred.
    static Ui makeUi(Ref<Object> root, Ref<Object> parent, Align align = Align::Center);

private:
    Ref<Object> parent_;
};

/// A rounded rectangle on `object` itself. The object's Element, if it has one, keeps it at its own size.
Ref<Image> addFace(Ref<Object> object, Color color, float corner, Vec2 size = Vec2(0));

/// A place that follows a corner or edge of the element on `parent`; see Anchor for `side`.
Ui addAnchor(Ref<Object> parent, Ui::Name name, Vec2 side);

/// Gives `button` a face that holds a stack, to be filled through Ui::inside.
Ref<Stack> dressButton(Button& button, Color color, float corner, float lipDepth = theme::lip);

} // namespace pinvale::content
