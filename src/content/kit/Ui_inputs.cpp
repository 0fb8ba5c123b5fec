/*
 * Builds the controls that take input. Typically a method adds the control's component, creates
 * its visible parts as children or inside its face, and stores them in the component's fields for
 * it to work with. Ranges, colours and parts are set before the starting value. The stepper has no
 * component of its own: it is a row whose two buttons the caller binds.
 */
#include "content/kit/WidgetBuilder.h"

namespace pinvale::content {
namespace {

using Width = WidgetBuilder::Width;

constexpr float inputWidth = 320;
constexpr float capsule = WidgetBuilder::capsule;

// A child with a rounded face. Its parent is the plain object of the control, not the content of a
// row.
Ref<Image> addPart(Ref<Object> parent, Ui::Name name, Color color, float corner, Vec2 size) {
    return addFace(parent->addChild(name), color, corner, size);
}

// Entries are made in the order of the options, so the two lists match by index. Each entry's
// object is named after its option's text, so equal texts give equal names.
Ref<Element> addMenu(Ref<Object> dropdown, const std::vector<std::string>& options) {
    const Ui menu = Ui(dropdown).at(Vec2(0)).spacing(0).column("menu");
    // Hidden before it is filled; the menu starts closed.
    menu.root()->hide();
    const auto stack = menu.root()->get<Stack>();
    stack->padding = Vec2(6);
    addFace(menu.root(), theme::shadow, theme::corner)->offset.y = -theme::lip;
    addFace(menu.root(), theme::raised, theme::corner);
    for (const std::string& option : options) {
        const auto entry = menu.height(theme::minTarget).tint(transparent).rowButton(option);
        // rowButton() leaves the label unset, so it is assigned here.
        entry->label = Ui::inside(entry).grow().text(option, "label");
    }
    return stack;
}

} // namespace

Ref<InputField> Ui::field(Name name, Words placeholder) const {
    const WidgetBuilder builder(*this);
    const auto field = builder.add<InputField>(name, {inputWidth, theme::controlHeight}, Width::Fill);
    const Ref<Object> object = field->object();
    const float font = options_.font.value_or(theme::bodyFont);
    // Read after the field is made, as width() can narrow it: at 139 the padding is 10, at 140 it
    // is theme::corner.
    field->padding = field->size.x < 140 ? 10 : theme::corner;
    field->outline = addPart(object, "outline", theme::sky, theme::corner + 2, field->size);
    field->face = addPart(object, "face", options_.tint.value_or(builder.sunkenColor()), theme::corner, field->size);

    const Ref<Object> viewport = object->addChild("viewport");
    // Selection, text, placeholder and caret are children of this clip, so long input is cut off
    // at its edges. The counter belongs to the field itself and is not cut.
    field->viewport = viewport->add<Clip>(field->size);
    // Starts with no width. At a font of 20 the selection is 28 high and the caret 26.
    field->selection = addPart(viewport, "selection", theme::sky.withAlpha(0.35f), 4, {0, 1.4f * font});
    field->label = viewport->addChild("text")->add<Text>("", font, theme::ink);
    field->placeholder = viewport->addChild("placeholder")->add<Text>(placeholder, font, theme::dim.withAlpha(0.7f));
    field->placeholder->align = Align::Start;
    field->caret = addPart(viewport, "caret", theme::sky, 1, {2, 1.3f * font});
    field->counter = object->addChild("counter")->add<Text>("", theme::captionFont, theme::dim);
    field->counter->setEnabled(false);
    return field;
}

Ref<Toggle> Ui::toggle(Name name, Words label, bool on) const {
    const WidgetBuilder builder(*this);
    // A switch without a label has nothing to stretch, so it keeps to its content even where width
    // is offered.
    const bool fills = !label.empty() && builder.offersWidth();
    const auto toggle = builder.add<Toggle>(name, {inputWidth, theme::minTarget}, fills ? Width::Fill : Width::Content);
    dressButton(*toggle, transparent, theme::corner, 0)->spacing = theme::gap;
    toggle->sheen->setEnabled(false);

    const Ui row = inside(toggle).font(options_.font.value_or(theme::bodyFont));
    // In a stretched toggle the label takes the spare width and pushes the track to the right end.
    // Without a label, toggle->label stays unset.
    if (!label.empty()) toggle->label = (toggle->fit.x ? row : row.grow()).text(label, "label");
    toggle->track = addFace(row.box("track", {64, 36}).root(), theme::raised, capsule);
    // A knob of 28 in a track 36 high leaves 4 above and below.
    toggle->knob = addPart(toggle->track->object(), "knob", theme::ink, capsule, Vec2(28))->object();
    toggle->offColor = blend(theme::raised, theme::dim, 0.2f);
    toggle->onColor = options_.tint.value_or(theme::mint);
    // Comes last, when the track, the knob and both colours are in place.
    toggle->setOnSilently(on);
    return toggle;
}

Ref<Slider> Ui::slider(Name name, float min, float max) const {
    constexpr Vec2 trackSize{inputWidth, 12};
    const WidgetBuilder builder(*this);
    // The control is theme::minTarget high, so it can be pressed well outside the track, which is
    // only 12 high.
    const auto slider = builder.add<Slider>(name, {inputWidth, theme::minTarget}, Width::Fill);
    const Ref<Object> object = slider->object();
    object->add<Group>();
    slider->track = addPart(object, "track", builder.sunkenColor(), capsule, trackSize);
    slider->fill = addPart(object, "fill", options_.tint.value_or(theme::sky), capsule, trackSize);
    slider->knob = addPart(object, "knob", theme::ink, capsule, Vec2(30));
    slider->minValue = min;
    slider->maxValue = max;
    // Follows the range, so that the starting value is the lower end of the new one.
    slider->setValueSilently(min);
    return slider;
}

Ref<Dropdown> Ui::dropdown(Name name, const std::vector<std::string>& options) const {
    const auto dropdown = WidgetBuilder(*this).add<Dropdown>(name, {inputWidth, theme::controlHeight}, Width::Fill);
    dressButton(*dropdown, options_.tint.value_or(theme::raised), theme::corner)->padding.x = theme::corner;
    // Empty, as nothing is chosen yet. It grows, which keeps the chevron at the right end.
    dropdown->label = inside(dropdown).grow().text("", "label");
    dropdown->icon = inside(dropdown).tint(theme::dim).icon("chevron-down");
    dropdown->options = options;
    // Hangs from the dropdown's own object, not from its face, so it takes no place in the row of
    // label and chevron.
    dropdown->menu = addMenu(dropdown->object(), options);
    dropdown->chosenColor = theme::mint;
    return dropdown;
}

Stepper Ui::stepper(Name name, Words value, Icon down, Icon up) const {
    const WidgetBuilder builder(*this);
    const Ui row(builder.addStack(name, Stack::Direction::Row, {240, 0}, Width::Fixed, theme::smallGap)->object());
    const float font = options_.font.value_or(theme::buttonFont);
    // The braces evaluate in order, which sets the order in the row. A name of "bet" gives
    // "betDown" and "betUp". The buttons come from the new row, so tint() and font() reach only
    // the value.
    const Stepper stepper{row.root(), row.iconButton(name + "Down", down),
                          row.grow().font(font).tint(options_.tint.value_or(theme::ink)).text(value, "value"),
                          row.iconButton(name + "Up", up)};
    stepper.value->align = Align::Center;
    return stepper;
}

Ref<TabBar> Ui::tabs(Name name, const std::vector<Tab>& tabs) const {
    constexpr float inset = 4;
    constexpr Vec2 size{theme::contentWidth, theme::controlHeight};
    const WidgetBuilder builder(*this);
    const auto bar = builder.add<TabBar>(name, size, Width::Fill, size);
    bar->padding = Vec2(inset);
    addFace(bar->object(), builder.sunkenColor(), theme::corner);
    const Color markerColor = options_.tint.value_or(blend(theme::raised, theme::dim, 0.15f));
    // The corner is smaller by the inset, so its curve runs parallel to the bar's. The marker has
    // no size yet.
    bar->marker = addPart(bar->object(), "marker", markerColor, theme::corner - inset, Vec2(0));

    // Leaves the inset free above and below: a bar 60 high gets tabs 52 high.
    const Ui row = Ui(bar->object()).height(bar->size.y - 2 * inset).grow().tint(theme::ink);
    // From four tabs on, the smaller font is the default.
    const float font = options_.font.value_or(tabs.size() > 3 ? theme::captionFont : theme::bodyFont);
    for (const Tab& tab : tabs) {
        bar->buttons.push_back(row.font(font).link(tab.name, tab.label));
        // Replaces the 12 that link() sets, leaving more room for the words.
        bar->buttons.back()->face->get<Stack>()->padding.x = inset;
        bar->buttons.back()->sheen->cornerRadius = theme::corner - inset;
    }
    return bar;
}

Ref<DragArea> Ui::dragArea(Name name) const {
    // With only a size, the area follows the usual placing. With only a position, it is as large
    // as the screen but centred there.
    const bool wholeScreen = !options_.position && options_.size == Vec2(0);
    return WidgetBuilder(wholeScreen ? at(screenSize / 2.0f) : *this).add<DragArea>(name, screenSize, Width::Fixed);
}

} // namespace pinvale::content
