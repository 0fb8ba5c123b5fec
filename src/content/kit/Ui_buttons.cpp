/*
 * Builds the kit's buttons. The usual path is that addButton makes the control and settles its
 * size, dressButton gives it a face and hands back the stack that lays out its content, and
 * Ui::inside places icon and label there. The size comes first because fonts, corners and icon
 * sides are worked out from it. The icon and label are kept in the button's fields so that game
 * code can change them later.
 */
#include "content/kit/WidgetBuilder.h"

namespace pinvale::content {
namespace {

using Width = WidgetBuilder::Width;

/// A capsule around the text on its own object, never narrower than it is high.
class Badge : public Label {
public:
    static constexpr float height = 26;

    using Label::Label;

protected:
    // The base class has to measure the words first, as the capsule is derived from that size.
    // Words 8 wide give 22, raised to 26 and so a circle; words 20 wide give 34 by 26.
    void arrange() override {
        Label::arrange();
        size = {std::max(size.x + 14, height), height};
    }
};

Ref<Button> addButton(const WidgetBuilder& builder, Ui::Name name, Vec2 size, Width width) {
    const auto button = builder.add<Button>(name, size, width);
    builder.fillCell(*button);
    return button;
}

/// Larger buttons get rounder corners.
float cornerFor(float height) {
    // A height of 60 gives 19.2; up to 43.75 the result stays at 14, and from 87.5 at 28.
    return std::clamp(0.32f * height, 14.0f, 28.0f);
}

// With an empty name nothing is made and button->icon stays unset.
void addIcon(const WidgetBuilder& builder, Ref<Button> button, Ui::Icon icon, float side) {
    if (icon.empty()) return;
    button->icon = Ui::inside(button).width(side).tint(builder.options.accent.value_or(theme::ink)).icon(icon);
}

Ref<Button> addTextButton(const Ui& ui, Ui::Name name, Ui::Words label, Ui::Icon icon, Color color) {
    const WidgetBuilder builder(ui);
    const Width width = builder.offersWidth() ? Width::Fill : Width::Content;
    const auto button = addButton(builder, name, {240, theme::buttonHeight}, width);
    // Read back from the button, because height() can replace theme::buttonHeight. A height of
    // exactly 56 still gets the body font, and 88 already gets the hero font.
    const float height = button->size.y;
    const float usualFont = height >= 88 ? theme::heroFont : height > 56 ? theme::buttonFont : theme::bodyFont;
    const float font = builder.options.font.value_or(usualFont);

    const auto content = dressButton(*button, builder.options.tint.value_or(color), cornerFor(height));
    content->padding.x = button->fit.x ? theme::margin : 12;
    // Gap and icon follow the font: at 20 the gap is 8 and the icon 25.
    content->spacing = 0.4f * font;
    addIcon(builder, button, icon, 1.25f * font);
    // With neither label nor icon an empty text is still made, so that words can be set later.
    // With an icon alone, button->label stays unset.
    if (!label.empty() || icon.empty()) button->label = Ui::inside(button).font(font).text(label, "label");
    return button;
}

} // namespace

Ref<Button> Ui::primary(Name name, Words label, Icon icon) const {
    return addTextButton(*this, name, label, icon, theme::mint);
}

Ref<Button> Ui::secondary(Name name, Words label, Icon icon) const {
    return addTextButton(*this, name, label, icon, theme::raised);
}

Ref<Button> Ui::danger(Name name, Words label, Icon icon) const {
    return addTextButton(*this, name, label, icon, theme::coral);
}

Ref<Button> Ui::iconButton(Name name, Icon icon) const {
    const WidgetBuilder builder(*this);
    const auto button = addButton(builder, name, Vec2(theme::controlHeight), Width::Fixed);
    const float side = std::min(button->size.x, button->size.y);
    dressButton(*button, options_.tint.value_or(theme::raised), cornerFor(side));
    // Keeps the icon's share of the button: a side half of theme::controlHeight gets an icon half
    // of theme::iconSize.
    addIcon(builder, button, icon, side * theme::iconSize / theme::controlHeight);
    return button;
}

Ref<Button> Ui::tile(Name name, Words label, Icon icon) const {
    const WidgetBuilder builder(*this);
    const bool captioned = !label.empty() && !icon.empty();
    const auto button = addButton(builder, name, captioned ? Vec2(124, 116) : Vec2(100), Width::Fill);
    const auto content = dressButton(*button, options_.tint.value_or(captioned ? theme::panel : theme::raised), 24);
    content->direction = Stack::Direction::Column;
    content->padding.x = 6;
    content->spacing = 10;

    // The icon goes in before the label, which puts it on top in the column.
    addIcon(builder, button, icon, captioned ? 48 : 36);
    if (captioned || icon.empty()) {
        // A lone label defaults to 36 in a text 45 high. The fixed height makes long words shrink.
        const float font = options_.font.value_or(captioned ? theme::captionFont : 36);
        button->label = inside(button).font(font).height(1.25f * font).text(label, "label");
    }
    return button;
}

Ref<Button> Ui::link(Name name, Words label) const {
    const auto button = addButton(WidgetBuilder(*this), name, {0, theme::minTarget}, Width::Content);
    // The face is transparent, so tint() goes to the words instead.
    dressButton(*button, transparent, theme::corner, 0)->padding.x = 12;
    button->label = inside(button)
                        .font(options_.font.value_or(theme::bodyFont))
                        .tint(options_.tint.value_or(theme::sky))
                        .text(label, "label");
    return button;
}

// Comes back with icon and label unset. A caller that wants button->label assigns it after filling
// the row.
Ref<Button> Ui::rowButton(Name name) const {
    const auto button = addButton(WidgetBuilder(*this), name, {theme::contentWidth, theme::rowHeight}, Width::Fill);
    const auto content = dressButton(*button, options_.tint.value_or(theme::plate), theme::corner, 0);
    content->padding.x = theme::gap;
    content->spacing = options_.spacing.value_or(12);
    content->justify = options_.align.value_or(Align::Start);
    return button;
}

Ref<Button> Ui::pillButton(Name name) const {
    const auto button = addButton(WidgetBuilder(*this), name, {0, theme::minTarget}, Width::Content);
    const auto content = dressButton(*button, options_.tint.value_or(theme::plate), WidgetBuilder::capsule, 0);
    content->padding.x = theme::gap;
    content->spacing = options_.spacing.value_or(theme::smallGap);
    content->justify = options_.align.value_or(Align::Center);
    return button;
}

Ref<Button> Ui::hotspot(Name name, Vec2 size) const {
    return addButton(WidgetBuilder(*this), name, size, Width::Fixed);
}

Ref<Text> Ui::badge(Ref<Button> button, Words words) {
    // The button must already have a face, since the anchor hangs from its object. The badge's
    // centre lies 2 left of and 2 below the top right corner.
    const Ref<Object> object = addAnchor(button->face->object(), "corner", Vec2(1)).at(Vec2(-2)).group("badge").root();
    addFace(object, theme::coral, WidgetBuilder::capsule);
    // Face, text and Badge share one object, so hiding the text's object hides the whole badge.
    const auto text = object->add<Text>(words, 15, theme::ink);
    object->add<Badge>(text);
    return text;
}

} // namespace pinvale::content
