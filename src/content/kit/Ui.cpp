/*
 * Implements the small language in which screens describe their widgets. A Ui carries a place to
 * add to and a set of options; an option method returns a changed copy, and a widget method hands
 * the Ui to a WidgetBuilder, which creates the object and shapes it for the surrounding layout.
 * Container methods return a new Ui for their own content, so calls can be nested. Texts all pass
 * through addText, and most pictures through image, so a change there reaches many widgets.
 */
#include "content/kit/Ui.h"

#include "content/kit/WidgetBuilder.h"

namespace pinvale::content {
namespace {

using Flow = WidgetBuilder::Flow;
using Width = WidgetBuilder::Width;

/// A row of fixed height has no room for a text of its columns to take a second line.
bool isColumnInFixedRow(Ref<Object> container) {
    // The limit is 1.5 times 72, so a fixed row under 108 high counts, such as a listRow, while a
    // row that fits its content does not. A container without a parent, or none at all, gives
    // false.
    const Ref<Stack> row = container && container->parent() ? container->parent()->get<Stack>() : nullptr;
    return row && row->direction == Stack::Direction::Row && !row->fit.y && row->size.y < 1.5f * theme::rowHeight;
}

Ref<Text> addText(const Ui& ui, Ui::Name name, Ui::Words words, float font, Color color) {
    const WidgetBuilder builder(ui);
    const auto& options = builder.options;
    const Flow flow = builder.flow();
    const Ref<Object> object = builder.addObject(name);
    const auto text = object->add<Text>(words, options.font.value_or(font), options.tint.value_or(color));
    const auto label = object->add<Label>(text);

    // In a column or grid that has a width to offer, the text takes all of it, which gives it a
    // bound to wrap or align in. Elsewhere it is as wide as its words, unless the options say
    // otherwise.
    const bool fills = (flow == Flow::Column || flow == Flow::Grid) && builder.offersWidth();
    builder.shape(*label, Vec2(0), fills ? Width::Fill : Width::Content);
    const bool growsInRow = flow == Flow::Row && options.grow;
    // With a fixed height, there must be room for two lines: a hero text of font 40 in a height of
    // 50 stays on one line, since 50 is less than 80. If the height follows the text, only a
    // column in a fixed row forbids a second line.
    const bool hasRoomForLines =
        label->fit.y ? !isColumnInFixedRow(ui.content()) : label->stretch.y || label->size.y >= 2 * text->fontSize;
    // Wrapping needs a width that does not itself follow the words. A text that grows in a row is
    // kept to one line as well.
    text->wrap = !label->fit.x && !growsInRow && hasRoomForLines;
    // Inside a layout, a label that fits its words has no spare width, so alignment is set only
    // where it can matter. A growing text in a row starts at the left, as names in lists do;
    // others are centred.
    if (!label->fit.x || flow == Flow::Free) {
        text->align = options.align.value_or(growsInRow ? Align::Start : Align::Center);
    }
    if (label->fit.y && label->stretch.x && !text->wrap) text->minShrink = 0.8f; // Names in a list should look alike.
    text->size = options.size;
    return text;
}

Ref<ScrollArea> addScrollArea(const Ui& ui, Ui::Name name, Ui::Words emptyText) {
    const WidgetBuilder builder(ui);
    const auto area = builder.add<ScrollArea>(name, {theme::contentWidth, 360}, Width::Fill);
    // The 360 above is a default height. Without a height in the options the area also stretches;
    // a given height is kept.
    area->stretch.y = builder.options.size.y == 0;
    area->viewport = area->object()->addChild("viewport")->add<Clip>(area->size);
    // The thumb is a child of the area and not of the viewport, so it is neither clipped nor
    // scrolled with the content.
    area->thumb = addFace(area->object()->addChild("thumb"), theme::raised, WidgetBuilder::capsule, Vec2(5));
    // Without a text, emptyState stays unset. With one, the notice is placed on the area itself,
    // outside the scrolled content.
    if (!emptyText.empty()) {
        const Ui empty = Ui(area->object()).width(320).spacing(theme::smallGap).column("empty");
        empty.width(56).tint(theme::dim.withAlpha(0.5f)).icon("weather-night");
        empty.tint(theme::dim).text(emptyText);
        area->emptyState = empty.root();
    }
    return area;
}

ScrollList finishScrollList(const Ui& ui, Ref<ScrollArea> area, Ref<Layout> content, float spacing) {
    // The width is fixed to that of the area while the height follows the entries, so the content
    // can become taller than its viewport.
    content->size.x = area->size.x;
    content->fit.y = true;
    content->padding.y = theme::smallGap;
    content->spacing = WidgetBuilder(ui).options.spacing.value_or(spacing);
    area->content = content;
    // The result has the area as its root but adds new widgets to the content, so hiding the root
    // hides the whole list.
    return {WidgetBuilder::makeUi(area->object(), content->object()), area};
}

} // namespace

// The root stays the button while new widgets go into its face.
Ui Ui::inside(Ref<Button> button) {
    return WidgetBuilder::makeUi(button->object(), button->face->object());
}

// Options

Ui Ui::at(Vec2 position) const {
    // Like the other options, this leaves the Ui it is called on unchanged, so one Ui can be kept
    // and varied for several widgets.
    return with(&Options::position, position);
}

// A side of 0 counts as not given: an icon then falls back to 32, and a scroll area stretches in
// height.
Ui Ui::size(float width, float height) const {
    return with(&Options::size, Vec2(width, height));
}

Ui Ui::grow() const {
    return with(&Options::grow, true);
}

Ui Ui::tint(Color color) const {
    return with(&Options::tint, color);
}

Ui Ui::accent(Color color) const {
    return with(&Options::accent, color);
}

Ui Ui::font(float size) const {
    return with(&Options::font, size);
}

Ui Ui::left() const {
    return with(&Options::align, Align::Start);
}

Ui Ui::right() const {
    return with(&Options::align, Align::End);
}

Ui Ui::spacing(float pixels) const {
    return with(&Options::spacing, pixels);
}

// Containers

Ui Ui::group(Name name) const {
    return Ui(WidgetBuilder(*this).addObject(name));
}

Ui Ui::row(Name name) const {
    const auto row =
        WidgetBuilder(*this).addStack(name, Stack::Direction::Row, {theme::contentWidth, 0}, Width::Fill, theme::gap);
    // For a row, left() and right() decide where its children gather; by default they stand in the
    // middle.
    row->justify = options_.align.value_or(Align::Center);
    return Ui(row->object());
}

Ui Ui::column(Name name) const {
    const WidgetBuilder builder(*this);
    // A column within a row is usually a few lines that belong together, so they stand 2 apart
    // instead of 16.
    const float spacing = builder.flow() == Flow::Row ? 2 : theme::gap;
    const auto column =
        builder.addStack(name, Stack::Direction::Column, {theme::contentWidth, 0}, Width::Fill, spacing);
    column->align = builder.columnAlign();
    // The alignment is passed on with the returned Ui, which a plain Ui(object) would not do.
    return WidgetBuilder::makeUi(column->object(), column->object(), column->align);
}

Ui Ui::grid(Name name, int columns, float cellHeight) const {
    const auto grid = WidgetBuilder(*this).add<Grid>(name, {theme::contentWidth, 0}, Width::Fill, columns, cellHeight);
    grid->spacing = options_.spacing.value_or(theme::gap);
    return Ui(grid->object());
}

Ui Ui::card(Name name) const {
    // The spacing is settled before column() is called, which would otherwise choose 2 or 16 by
    // itself. Padding and face are added to the stack that it returns.
    const Ui card = spacing(options_.spacing.value_or(12)).column(name);
    const auto stack = card.root()->get<Stack>();
    stack->padding = Vec2(theme::gap);
    WidgetBuilder(*this).fillCell(*stack);
    addFace(card.root(), options_.tint.value_or(theme::plate), theme::margin);
    return card;
}

Ui Ui::listRow(Name name) const {
    const WidgetBuilder builder(*this);
    const auto row =
        builder.addStack(name, Stack::Direction::Row, {theme::contentWidth, theme::rowHeight}, Width::Fill, 12);
    // The height is fixed at theme::rowHeight, so this is a row in which isColumnInFixedRow keeps
    // texts to one line.
    row->padding.x = theme::gap;
    row->justify = options_.align.value_or(Align::Start);
    builder.fillCell(*row);
    addFace(row->object(), options_.tint.value_or(theme::plate), theme::corner);
    return Ui(row->object());
}

Ui Ui::pill(Name name) const {
    // The width follows the content and only the height is fixed, so a longer text makes a longer
    // pill.
    const auto pill = WidgetBuilder(*this).addStack(name, Stack::Direction::Row, {0, theme::minTarget}, Width::Content,
                                                    theme::smallGap);
    pill->padding.x = theme::gap;
    pill->justify = options_.align.value_or(Align::Center);
    addFace(pill->object(), options_.tint.value_or(theme::plate), WidgetBuilder::capsule);
    return Ui(pill->object());
}

Ui Ui::box(Name name, Vec2 size) const {
    return Ui(WidgetBuilder(*this).add<Element>(name, size, Width::Fixed)->object());
}

ScrollList Ui::scrollList(Name name, Words emptyText) const {
    const auto area = addScrollArea(*this, name, emptyText);
    const auto content = area->viewport->object()->addChild("content")->add<Stack>(Stack::Direction::Column);
    return finishScrollList(*this, area, content, theme::smallGap);
}

ScrollList Ui::scrollGrid(Name name, int columns, float cellHeight, Words emptyText) const {
    const auto area = addScrollArea(*this, name, emptyText);
    const auto content = area->viewport->object()->addChild("content")->add<Grid>(columns, cellHeight);
    return finishScrollList(*this, area, content, theme::gap);
}

void Ui::space(float pixels) const {
    // The box is equally wide and high, so the same call works in a row and in a column.
    box("space", Vec2(pixels));
}

void Ui::spacer() const {
    // It has no size of its own and lives from growing, so it takes up the room that its
    // neighbours leave.
    grow().box("spacer", Vec2(0));
}

Ref<Image> Ui::divider(Name name) const {
    const auto line = WidgetBuilder(*this).add<Element>(name, {theme::contentWidth, 2}, Width::Fill);
    // The radius is half of the line's height of 2, which rounds its ends.
    return addFace(line->object(), options_.tint.value_or(theme::raised), 1);
}

// Texts

Ref<Text> Ui::hero(Words words, Name name) const {
    return addText(*this, name, words, theme::heroFont, theme::ink);
}

Ref<Text> Ui::title(Words words, Name name) const {
    return addText(*this, name, words, theme::titleFont, theme::ink);
}

Ref<Text> Ui::heading(Words words, Name name) const {
    return addText(*this, name, words, theme::buttonFont, theme::ink);
}

Ref<Text> Ui::text(Words words, Name name) const {
    return addText(*this, name, words, theme::bodyFont, theme::ink);
}

Ref<Text> Ui::caption(Words words, Name name) const {
    return addText(*this, name, words, theme::captionFont, theme::dim);
}

// Pictures

Ref<Image> Ui::icon(Icon icon, Name name) const {
    // Only the width of the options counts, and it serves for both sides: width(20) gives 20 by
    // 20, even if a height was set.
    const Vec2 side(options_.size.x > 0 ? options_.size.x : theme::iconSize);
    return tint(options_.tint.value_or(theme::ink)).image(name, Picture::icon(icon), side);
}

Ref<Image> Ui::image(Name name, Picture picture, Vec2 size) const {
    // Outside a layout it gets no Element, which would overrule a size that is set later.
    const WidgetBuilder builder(*this);
    // A Ui without a parent gets an Element too, so that its picture can be put into a layout
    // later.
    const bool inLayout = builder.flow() != Flow::Free || !parent_;
    const Ref<Object> object = inLayout ? box(name, size).root() : builder.addObject(name);
    return object->add<Image>(std::move(picture), size, options_.tint.value_or(untinted));
}

Ref<Image> Ui::plate(Name name, Vec2 size) const {
    // An empty Picture gives a plain area in the tint colour, as with the scrim below.
    const auto plate = tint(options_.tint.value_or(theme::panel)).image(name, Picture(), size);
    plate->cornerRadius = theme::corner;
    return plate;
}

Ref<Image> Ui::coinIcon(Name name) const {
    // The tint is reset on purpose: a colour set on the Ui, such as one meant for the text beside
    // it, would otherwise stain the coin.
    return tint(untinted).image(name, Picture::art("kit/coin"), Vec2(options_.size.x > 0 ? options_.size.x : 28));
}

Ref<Image> Ui::backdrop() const {
    const Picture night = Picture::gradient(theme::nightTop, theme::nightBottom);
    const auto backdrop = at(screenSize / 2.0f).image("backdrop", night, screenSize);
    // Stops presses from reaching what lies behind. The centre is half the screen size, so the
    // parent's origin must be the screen's bottom left.
    backdrop->blocksPointer = true;
    return backdrop;
}

Ref<Image> Ui::scrim() const {
    const auto scrim = at(screenSize / 2.0f).tint(theme::scrim).image("scrim", Picture(), screenSize);
    scrim->blocksPointer = true;
    return scrim;
}

} // namespace pinvale::content
