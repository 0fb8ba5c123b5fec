/*
 * Turns the options and parent taken from a Ui into the place, size and layout flags of a new
 * widget. flow() sorts the parent into one of four cases, and the sizing and alignment methods
 * branch on its answer. The header's add() places the object first and then calls shape();
 * fillCell() has to come after shape(), because it overwrites the flags set there. The free
 * functions add faces and anchors, and build a button from the same parts.
 */
#include "content/kit/WidgetBuilder.h"

#include "platform/ui/Anchor.h"

namespace pinvale::content {

WidgetBuilder::Flow WidgetBuilder::flow() const {
    // An explicit position takes the widget out of its parent's layout, so it counts as Free even
    // inside a grid or stack.
    if (!parent_ || options.position) return Flow::Free;
    if (parent_->get<Grid>()) return Flow::Grid;
    const Ref<Stack> stack = parent_->get<Stack>();
    if (!stack) return Flow::Free;
    return stack->direction == Stack::Direction::Row ? Flow::Row : Flow::Column;
}

bool WidgetBuilder::offersWidth() const {
    // A template will be put into a list.
    if (!parent_) return !options.position;
    // A parent that fits its own width to its content has no width to offer. The flow is tested
    // first, so the Element is only read on a parent that has a Grid or Stack.
    return flow() != Flow::Free && !parent_->get<Element>()->fit.x;
}

Align WidgetBuilder::columnAlign() const {
    const bool fromLeft = flow() == Flow::Row && parent_->get<Stack>()->justify == Align::Start;
    return options.align.value_or(fromLeft ? Align::Start : Align::Center);
}

Color WidgetBuilder::sunkenColor() const {
    // The search starts at the parent and climbs to the top, so an Image at any level above is
    // enough for the darker choice. A template has no parent and gets the panel colour.
    for (Ref<Object> node = parent_; node; node = node->parent()) {
        if (node->get<Image>()) return theme::well;
    }
    return theme::panel;
}

Ref<Object> WidgetBuilder::addObject(Ui::Name name) const {
    const Ref<Object> object = parent_ ? parent_->addChild(name) : Object::create(name);
    object->setLocalPosition(options.position.value_or(Vec2(0)));
    return object;
}

void WidgetBuilder::shape(Element& element, Vec2 size, Width width) const {
    const bool grows = options.grow && (flow() == Flow::Row || flow() == Flow::Column);
    const bool growsUp = grows && flow() == Flow::Column;

    element.size = size;
    element.floating = options.position.has_value();
    element.stretch = {width == Width::Fill || (grows && !growsUp), growsUp};
    // Growing wins over fitting: a growing child of a column with size (200, 0) and Width::Fixed
    // gets stretch (false, true) and fit (false, false), although its height of 0 would otherwise
    // mean the content's height.
    element.fit = {width == Width::Content && !element.stretch.x, size.y == 0 && !growsUp};
    for (const int axis : {0, 1}) {
        // A size of 0 in the options means "not set". Any other value fixes that axis, so both of
        // its flags must go off or the layout could override the number.
        if (options.size[axis] == 0) continue;
        element.size[axis] = options.size[axis];
        element.stretch[axis] = element.fit[axis] = false;
    }
}

void WidgetBuilder::fillCell(Element& element) const {
    if (flow() != Flow::Grid) return;
    // Only the axes without a size in the options stretch: options of (80, 0) give (false, true).
    element.stretch = glm::equal(options.size, Vec2(0));
    element.fit = glm::bvec2(false);
}

Ref<Stack> WidgetBuilder::addStack(Ui::Name name, Stack::Direction direction, Vec2 size, Width width,
                                   float spacing) const {
    const Ref<Stack> stack = add<Stack>(name, size, width, direction);
    stack->spacing = options.spacing.value_or(spacing);
    return stack;
}

Ui WidgetBuilder::makeUi(Ref<Object> root, Ref<Object> parent, Align align) {
    Ui ui(parent);
    ui.root_ = root;
    // Center is left unset rather than stored, so columnAlign() can still choose Start in a row
    // that is filled from the left.
    if (align != Align::Center) ui.options_.align = align;
    return ui;
}

Ref<Image> addFace(Ref<Object> object, Color color, float corner, Vec2 size) {
    if (const Ref<Element> element = object->get<Element>()) size = element->size;
    const Ref<Image> face = object->add<Image>(Picture(), size, color);
    face->cornerRadius = corner;
    return face;
}

Ui addAnchor(Ref<Object> parent, Ui::Name name, Vec2 side) {
    const Ref<Object> anchor = parent->addChild(name);
    anchor->add<Anchor>(side);
    return Ui(anchor);
}

Ref<Stack> dressButton(Button& button, Color color, float corner, float lipDepth) {
    button.lipDepth = lipDepth;
    if (lipDepth > 0) button.lip = addFace(button.object()->addChild("lip"), transparent, corner);
    button.inkOnDark = theme::ink;
    button.inkOnBright = theme::nightBottom;

    const Ref<Object> face = button.object()->addChild("face");
    // The stack goes on before the faces, because addFace() takes its size from the object's
    // Element; otherwise they would get the default size of 0.
    const Ref<Stack> content = face->add<Stack>(Stack::Direction::Row, button.size);
    content->fit = button.fit;
    content->spacing = theme::smallGap;
    button.face = addFace(face, color, corner);
    button.sheen = addFace(face, transparent, corner);
    button.fade = face->add<Group>();
    return content;
}

} // namespace pinvale::content
