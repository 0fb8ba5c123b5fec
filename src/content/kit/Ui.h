#pragma once

#include <optional>

#include "content/kit/Theme.h"
#include "platform/Platform.h"

// The widget kit. A Ui is a place where widgets go; each call adds one and returns what game code needs of it.
//
//     Ui ui(stage.layer(Layer::Dialog));
//     auto card = ui.dialog("reward", "Collection complete");       // hidden until card.root() is shown
//     card.emblem("check");
//     card.caption("Take the bonus, or play for double");
//     wallet.bonusText = card.coins("bonus").text;
//     auto buttons = card.row();
//     wallet.doubleButton = buttons.secondary("double", "Double");
//     wallet.claimButton = buttons.primary("claim", "Claim");
//
// In a screen, dialog, row, column or grid, widgets follow one another and close up when one is hidden; buttons,
// fields and bars stretch to the width there is. Anywhere else, or after at(), a widget stands where it is put:
//
//     hud.at(theme::backPlace).iconButton("home", "home");
//
// **y runs up**, as everywhere in the engine, and a position is that of the widget's centre. It is measured from the
// bottom left of the screen in a layer, a screen or a group, and from the container's centre in any other container.
//
// A template starts from a Ui without a parent:
//
//     Ref<Object> makeScoreRow() {
//         auto row = Ui().listRow("scoreRow");
//         auto entry = row.root()->add<ScoreRow>();
//         entry->nameText = row.grow().text("", "name");
//         entry->timeText = row.tint(theme::gold).text("", "time");
//         return row.root();
//     }
//
// Icons go by their names in the icon font: "home", "arrow-left", "lock". A button's `face`, `label` and `icon` are
// there to be changed at run time. To let an object of your own take part in a layout, put it in a box().
namespace pinvale::content {

struct Counter;
struct Dialog;
struct Screen;
struct ScrollList;
struct Stepper;

class Ui {
public:
    using Name = const std::string&; ///< Of the widget's object. Tests find controls by it.
    using Words = const std::string&;
    using Icon = std::string_view; ///< Empty for none.

    /// Widgets become children of `parent`; without one, each is a new object outside the tree.
    explicit Ui(Ref<Object> parent = {}) : root_(parent), parent_(parent) {}
    /// Adds to what a button's face shows: `Ui::inside(buy).coins("price")`.
    static Ui inside(Ref<Button> button);

    /// The object to show and hide.
    Ref<Object> root() const { return root_; }
    /// The object whose children the widgets are: the one to instantiate rows under.
    Ref<Object> content() const { return parent_; }

    // Options. Each returns a copy that applies to the widgets made from it: `card.tint(theme::gold).title("Gold")`.

    /// Out of the layout, at this position.
    [[nodiscard]] Ui at(Vec2 position) const;
    [[nodiscard]] Ui at(float x, float y) const { return at(Vec2(x, y)); }
    /// A fixed size; 0 leaves that side as it would be. A text of fixed height shrinks to fit.
    [[nodiscard]] Ui size(float width, float height) const;
    [[nodiscard]] Ui width(float width) const { return size(width, options_.size.y); }
    [[nodiscard]] Ui height(float height) const { return size(options_.size.x, height); }
    /// Takes the spare width of a row (a text is then one line, on the left) or the spare height of a column.
    [[nodiscard]] Ui grow() const;
    /// The colour of a text, an icon, a bar's fill, or the face of a button, row, pill or card.
    [[nodiscard]] Ui tint(Color color) const;
    /// The colour of a button's or pill's icon.
    [[nodiscard]] Ui accent(Color color) const;
    [[nodiscard]] Ui font(float size) const;
    /// Aligns a text, or the content of a row or column; a column hands this on to its texts. A placed text without
    /// a width then begins or ends at its position.
    [[nodiscard]] Ui left() const;
    [[nodiscard]] Ui right() const;
    /// Between the children of a container.
    [[nodiscard]] Ui spacing(float pixels) const;

    // Whole panels, for a layer. All start hidden.

    /// The night backdrop, a top bar, and a column that fills the rest from the top. The back button is named "back",
    /// or "home" when that is its icon; an empty icon leaves it out.
    Screen screen(Name name, Words title, Icon backIcon = "arrow-left") const;
    /// A card as high as its content, in the middle of a dimmed screen that takes no presses.
    Dialog dialog(Name name, Words title) const;
    /// The card alone, in the middle of the screen or at(). Its root is its centre, so it can be scaled.
    Dialog popUp(Name name, Words title) const;
    /// A dimmed screen that takes no presses, with a spinner and a caption.
    Ui waitPanel(Name name, Words caption = "") const;

    // Containers

    /// A plain object without layout, to show and hide several placed widgets together.
    Ui group(Name name) const;
    Ui row(Name name = "row") const;
    Ui column(Name name = "column") const;
    /// Buttons fill their cells.
    Ui grid(Name name, int columns, float cellHeight) const;
    /// A column on a rounded, padded face.
    Ui card(Name name = "card") const;
    /// A row on a rounded, padded face, filled from the left.
    Ui listRow(Name name) const;
    /// A capsule as wide as its content.
    Ui pill(Name name) const;
    /// A slot of fixed size in a layout, for things placed around its centre.
    Ui box(Name name, Vec2 size) const;
    /// Fills the spare height of a screen; in a dialog, give it a height(). `emptyText` shows while it has no rows.
    ScrollList scrollList(Name name, Words emptyText = "") const;
    ScrollList scrollGrid(Name name, int columns, float cellHeight, Words emptyText = "") const;

    void space(float pixels) const;
    /// Takes the spare length of a row or screen, and so pushes what follows to the far end.
    void spacer() const;
    Ref<Image> divider(Name name = "divider") const;

    // Texts. In a column they wrap and are centred; elsewhere they are as wide as their words.

    Ref<Text> hero(Words words, Name name = "hero") const;
    Ref<Text> title(Words words, Name name = "title") const;
    Ref<Text> heading(Words words, Name name = "heading") const;
    Ref<Text> text(Words words, Name name = "text") const;
    Ref<Text> caption(Words words, Name name = "caption") const;

    // Pictures

    /// Its side is the width(), or theme::iconSize.
    Ref<Image> icon(Icon icon, Name name = "icon") const;
    Ref<Image> image(Name name, Picture picture, Vec2 size) const;
    /// A rounded rectangle in the panel colour.
    Ref<Image> plate(Name name, Vec2 size) const;
    Ref<Image> coinIcon(Name name = "coin") const;
    /// The night sky over the whole screen; it takes the presses meant for what lies behind it.
    Ref<Image> backdrop() const;
    /// The same, but it only dims what lies behind it.
    Ref<Image> scrim() const;

    // Buttons

    /// The one main action of a screen.
    Ref<Button> primary(Name name, Words label, Icon icon = {}) const;
    Ref<Button> secondary(Name name, Words label, Icon icon = {}) const;
    Ref<Button> danger(Name name, Words label, Icon icon = {}) const;
    Ref<Button> iconButton(Name name, Icon icon) const;
    /// An icon over a label, as on the start screen; with only one of the two, a level's number or lock.
    Ref<Button> tile(Name name, Words label, Icon icon = {}) const;
    Ref<Button> link(Name name, Words label) const;
    /// A listRow or a pill that can be pressed. Fill it through inside().
    Ref<Button> rowButton(Name name) const;
    Ref<Button> pillButton(Name name) const;
    /// An unseen button, to lay over a picture.
    Ref<Button> hotspot(Name name, Vec2 size) const;
    /// A small count on a button's top right corner. The text's own object is the whole badge.
    static Ref<Text> badge(Ref<Button> button, Words words = "");

    // Inputs

    Ref<InputField> field(Name name, Words placeholder = "") const;
    /// A label on the left and a switch on the right.
    Ref<Toggle> toggle(Name name, Words label, bool on = false) const;
    Ref<Slider> slider(Name name, float min = 0, float max = 1) const;
    Ref<Dropdown> dropdown(Name name, const std::vector<std::string>& options) const;
    /// Two buttons, NAMEDown and NAMEUp, around a value.
    Stepper stepper(Name name, Words value = "", Icon down = "minus", Icon up = "plus") const;
    struct Tab {
        std::string name;
        std::string label;
    };
    Ref<TabBar> tabs(Name name, const std::vector<Tab>& tabs) const;
    /// Reports drags anywhere on the screen, or in its size(). Build what can be dragged with `Ui(area->object())`.
    Ref<DragArea> dragArea(Name name) const;

    // Indicators

    /// The coin pill of the top bar.
    Counter coinCounter(Name name) const;
    /// A pill with an icon and a number.
    Counter counter(Name name, Icon icon, Words value = "0") const;
    /// A coin and an amount in gold, without a pill: a prize or a price. It follows font().
    Counter coins(Name name, Words amount = "0") const;
    /// These two return the fill, whose `fillAmount` starts at 0. Its object's parent is the whole widget.
    Ref<Image> progressBar(Name name) const;
    Ref<Image> progressRing(Name name, float diameter = 96) const;
    /// The first is lit in theme::ink; the others are theme::raised.
    Refs<Image> pageDots(Name name, int count) const;
    Ref<Object> spinner(Name name = "spinner") const;

private:
    struct Options {
        std::optional<Vec2> position;
        Vec2 size{0};
        bool grow = false;
        std::optional<Color> tint;
        std::optional<Color> accent;
        std::optional<float> font;
        std::optional<Align> align;
        std::optional<float> spacing;
    };
    friend class WidgetBuilder;

    template <class Option, class Value>
    Ui with(Option Options::*option, Value value) const {
        Ui copy = *this;
        copy.options_.*option = value;
        return copy;
    }

    Ref<Object> root_;
    Ref<Object> parent_;
    Options options_;
};

struct Screen : Ui {
    Ref<Button> back;
    Ref<Text> titleText;
    Ref<Image> night; ///< Hide its object to let the world show through.
    Ui canvas;        ///< Places things over the screen, from its bottom left.
};

struct Dialog : Ui {
    Ref<Text> titleText; ///< Hidden when the title was empty.
    Ref<Image> face;     ///< The card; its object is content().

    /// A disc with an icon, across the card's top edge. Returns the disc.
    Ref<Image> emblem(Icon icon, Color color = theme::mint) const;
    /// A cross in the top right corner. The caller binds it.
    Ref<Button> closeButton(Name name = "close") const;
    /// A cross that hides the dialog.
    Ref<Button> dismissButton(Name name = "close") const;
};

/// Rows go under content().
struct ScrollList : Ui {
    Ref<ScrollArea> area;
};

struct Counter {
    Ref<Object> root;
    Ref<Image> icon;
    Ref<Text> text;
};

struct Stepper {
    Ref<Object> root;
    Ref<Button> down;
    Ref<Text> value;
    Ref<Button> up;
};

} // namespace pinvale::content
