/*
 * Builds whole panels for a layer. Except for popUp(), each is a hidden group with its background
 * added first and its column of content after. The Ui that comes back has two ends: root() is the
 * group to show and hide, content() is the column where further widgets go. In a popUp() the card
 * is both.
 */
#include "content/kit/WidgetBuilder.h"

namespace pinvale::content {
namespace {

constexpr Vec2 screenCenter = screenSize / 2.0f;
constexpr Vec2 cardPadding{28, 34};
constexpr float cardSpacing = 18;
constexpr float emblemSide = 96;

AnimationClip popIn() {
    return {"open", 0.2f, false, {{"", animate::scale, {{0, 0.92f}, {0.2f, 1, Ease::Overshoot}}}}};
}

/// The root of a whole panel, hidden before anything in it can wake.
Ui addPanel(const Ui& layer, Ui::Name name) {
    // At zero the group's origin is the layer's, so screen positions such as screenCenter hold
    // inside it.
    const Ui panel = layer.at(Vec2(0)).group(name);
    panel.root()->hide();
    return panel;
}

Dialog addCard(const Ui& ui, Ui::Name name, Ui::Words title) {
    const WidgetBuilder builder(ui);
    const auto stack = builder.addStack(name, Stack::Direction::Column, {theme::dialogWidth, 0},
                                        WidgetBuilder::Width::Fixed, cardSpacing);
    stack->padding = cardPadding;
    const Ref<Object> object = stack->object();

    // The shadow is a second face on the same object, added before the card's own and moved down,
    // so it follows the card's size.
    addFace(object, theme::shadow, theme::cardCorner)->offset.y = -theme::smallGap;
    const auto face = addFace(object, builder.options.tint.value_or(theme::panel), theme::cardCorner);
    // Keeps presses on the card from reaching what lies behind it.
    face->blocksPointer = true;

    const Ui card(object);
    const auto titleText = card.title(title);
    // The text is made even for an empty title, so titleText is always set and can be shown later.
    titleText->setActive(!title.empty());
    return {card, titleText, face};
}

} // namespace

Screen Ui::screen(Name name, Words title, Icon backIcon) const {
    // The body runs from the margin to one margin below the top bar's controls. With a topBarY of
    // 1200, a controlHeight of 60 and a margin of 24, bodyTop is 1146, the height 1122 and the
    // centre 585.
    constexpr float bodyTop = theme::topBarY - theme::controlHeight / 2 - theme::margin;

    const Ui canvas = addPanel(*this, name);
    const auto night = canvas.backdrop();
    const Ui body = canvas.at(theme::centerX, (bodyTop + theme::margin) / 2)
                        .size(theme::contentWidth, bodyTop - theme::margin)
                        .spacing(options_.spacing.value_or(theme::gap))
                        .column("body");
    body.root()->get<Stack>()->justify = Align::Start;

    const auto titleText =
        canvas.at(theme::centerX, theme::topBarY).size(theme::titleWidth, theme::minTarget).title(title);
    // Stays unset when backIcon is empty.
    Ref<Button> back;
    if (!backIcon.empty())
        back = canvas.at(theme::backPlace).iconButton(backIcon == "home" ? "home" : "back", backIcon);
    return {WidgetBuilder::makeUi(canvas.root(), body.root()), back, titleText, night, canvas};
}

Dialog Ui::dialog(Name name, Words title) const {
    const Ui panel = addPanel(*this, name);
    panel.scrim();

    // A copy of this Ui, so that options such as tint() still reach the card, but with the panel
    // as parent.
    Ui inPanel = at(options_.position.value_or(screenCenter));
    inPanel.parent_ = panel.root();
    Dialog dialog = addCard(inPanel, "card", title);
    // On the card and not on the panel, so the scrim does not scale with it.
    dialog.content()->add<Animator>(std::vector{popIn()});
    // From here root() is the panel, so hiding it takes the scrim along, while content() is still
    // the card.
    dialog.root_ = panel.root();
    return dialog;
}

Dialog Ui::popUp(Name name, Words title) const {
    const Dialog popUp = addCard(at(options_.position.value_or(screenCenter)), name, title);
    popUp.root()->hide();
    return popUp;
}

Ui Ui::waitPanel(Name name, Words caption) const {
    const Ui panel = addPanel(*this, name);
    panel.scrim();
    const Ui middle =
        panel.at(screenCenter).width(caption.empty() ? 128 : 280).tint(theme::panel).spacing(theme::gap).card();
    middle.root()->get<Stack>()->padding = Vec2(theme::cardCorner);
    middle.width(64).spinner();
    if (!caption.empty()) middle.text(caption, "caption");
    return WidgetBuilder::makeUi(panel.root(), middle.root());
}

Ref<Image> Dialog::emblem(Icon icon, Color color) const {
    // The disc's lower half, 48, reaches into the card, where padding and spacing already give 34
    // + 18. The spacer adds the rest: with a margin of 24 it is 20, and 34 + 20 + 18 leaves 24
    // below the disc.
    const float overlap = emblemSide / 2 + theme::margin - cardPadding.y - cardSpacing;
    // The title is already in the column, so the spacer has to be moved in front of it.
    box("emblemSpace", Vec2(overlap)).root()->setSiblingIndex(0);

    const auto disc =
        addAnchor(content(), "top", {0, 1}).tint(color).image("emblem", Picture::disc(), Vec2(emblemSide));
    Ui(disc->object()).width(56).tint(theme::nightBottom).icon(icon);
    return disc;
}

Ref<Button> Dialog::closeButton(Name name) const {
    const auto close = addAnchor(content(), "corner", Vec2(1))
                           .at(Vec2(-14))
                           .size(theme::minTarget, theme::minTarget)
                           .iconButton(name, "close");
    // All three parts have the button's outline, so they are rounded together to make a disc.
    for (const Ref<Image>& part : {close->face, close->lip, close->sheen}) part->cornerRadius = WidgetBuilder::capsule;
    return close;
}

Ref<Button> Dialog::dismissButton(Name name) const {
    const auto close = closeButton(name);
    // root() is captured by value when the button is made. For a dialog() it is the whole panel,
    // for a popUp() the card.
    close->onClick.add([dialog = root()] { dialog->hide(); });
    return close;
}

} // namespace pinvale::content
