/*
 * Builds the widgets that show an amount or a progress. The counters are rows of an icon and a
 * text, returned together with their root so that game code can rewrite the number. Bar and ring
 * put a fill over a track and return the fill, and the spinner is a ring with a fixed arc that
 * turns.
 */
#include "content/kit/WidgetBuilder.h"
#include "shell/UIAnimation.h"

namespace pinvale::content {
namespace {

using Width = WidgetBuilder::Width;

constexpr float ringThickness = 0.2f;

constexpr float spinnerTurnSeconds = 0.9f;

} // namespace

Counter Ui::coinCounter(Name name) const {
    // A set width keeps the capsule from changing size as the amount gains digits.
    const Ui capsule = width(options_.size.x > 0 ? options_.size.x : 124).left().pill(name);
    capsule.root()->get<Stack>()->padding.x = 12;
    // Braces evaluate from left to right, so the coin is added before the amount and stands to its
    // left. The other counters rely on this too.
    const Counter counter{capsule.root(), capsule.coinIcon(), capsule.grow().text("0", "amount")};
    counter.text->align = Align::Center;
    return counter;
}

Counter Ui::counter(Name name, Icon icon, Words value) const {
    const Ui capsule = pill(name);
    // tint() has gone to the pill's face, so the icon takes its colour from accent().
    return {capsule.root(), capsule.width(28).tint(options_.accent.value_or(theme::gold)).icon(icon),
            capsule.font(options_.font.value_or(theme::bodyFont)).text(value, "amount")};
}

Counter Ui::coins(Name name, Words amount) const {
    // On a button's face it is a price, in a column a prize.
    const WidgetBuilder builder(*this);
    const bool inRow = builder.flow() == WidgetBuilder::Flow::Row;
    const float font = options_.font.value_or(inRow ? theme::buttonFont : theme::heroFont);
    // Gap and coin follow the font, but the coin is never under 22: a font of 16 gives 4 and 22, a
    // font of 40 gives 10 and 40.
    const Ui row(builder.addStack(name, Stack::Direction::Row, Vec2(0), Width::Content, font / 4)->object());
    return {row.root(), row.width(std::max(font, 22.0f)).coinIcon(),
            row.font(font).tint(options_.tint.value_or(theme::gold)).text(amount, "amount")};
}

Ref<Image> Ui::progressBar(Name name) const {
    const WidgetBuilder builder(*this);
    const auto track = builder.addStack(name, Stack::Direction::Row, {320, 14}, Width::Fill, 0);
    addFace(track->object(), builder.sunkenColor(), WidgetBuilder::capsule);

    const Ref<Object> bar = track->object()->addChild("fill");
    // Stretched both ways, so that the fill keeps covering the track when the layout widens it.
    bar->add<Element>(track->size)->stretch = glm::bvec2(true);
    const auto fill = addFace(bar, options_.tint.value_or(theme::mint), WidgetBuilder::capsule);
    fill->fill = Fill::FromLeft;
    fill->fillAmount = 0;
    return fill;
}

Ref<Image> Ui::progressRing(Name name, float diameter) const {
    const Picture ring = Picture::ring(ringThickness);
    // The fill is a child of the track and shares its picture and diameter, so the two coincide.
    // spinner() relies on this parentage.
    const auto track = tint(WidgetBuilder(*this).sunkenColor()).image(name, ring, Vec2(diameter));
    const auto fill = Ui(track->object()).tint(options_.tint.value_or(theme::mint)).image("fill", ring, Vec2(diameter));
    fill->fill = Fill::Clockwise;
    fill->fillAmount = 0;
    return fill;
}

Refs<Image> Ui::pageDots(Name name, int count) const {
    // The row itself is not returned; it is the parent of the dots. A count of 0 gives an empty
    // list.
    const Ui row(WidgetBuilder(*this).addStack(name, Stack::Direction::Row, Vec2(0), Width::Content, 12)->object());
    Refs<Image> dots;
    for (int i = 0; i < count; ++i) {
        dots.push_back(row.tint(i == 0 ? theme::ink : theme::raised).image("dot", Picture::disc(), Vec2(12)));
    }
    return dots;
}

Ref<Object> Ui::spinner(Name name) const {
    const float diameter = options_.size.x > 0 ? options_.size.x : 40;
    const Color color = options_.tint.value_or(theme::sky);
    // The width has been used up as the diameter, so the size is cleared before the options are
    // passed on.
    const auto arc = size(0, 0).tint(color).progressRing(name, diameter);
    arc->fillAmount = 0.3f;
    // Clockwise, and only while it is on the screen.
    UIAnimation& turning = *arc->object()->add<UIAnimation>();
    turning.image = arc;
    turning.rotate = true;
    // Degrees per frame: at 60 frames a second, 360 / 60 / 0.9 is about 6.7. Negative is
    // clockwise.
    turning.rotationSpeed = {0, 0, -360 * frameSeconds / spinnerTurnSeconds};

    // The track is the whole widget. It stays still, in a faint shade of the arc's colour, while
    // the arc turns above it.
    const Ref<Object> spinner = arc->object()->parent();
    spinner->get<Image>()->color = color.withAlpha(0.2f);
    return spinner;
}

} // namespace pinvale::content
