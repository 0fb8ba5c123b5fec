/*
 * Builds the kit's widgets on a bare canvas and works them with taps, drags and keys, without the
 * rest of the game. The fixture shows one titled screen, tests add widgets to it, and layout is
 * measured through rectangles taken from the live objects. Sizes and positions settle during a
 * frame, so a frame has to pass between a change and its measurement. Widget positions count
 * upwards while the input driver counts downwards, and middleOf converts between the two.
 */
#include <gmock/gmock.h>

#include "content/kit/Ui.h"
#include "support/EngineTest.h"

namespace pinvale::test {
namespace {

using namespace content;
using testing::ElementsAre;

class KitTest : public EngineTest {
protected:
    // The members declared below are initialised before this body runs, so the screen already
    // exists.
    KitTest() { screen.root()->show(); }

    static Rect rectOf(Ref<Component> widget) {
        // Treats the object's position as the middle of the widget.
        return Rect::around(widget->object()->position(), widget->get<Element>()->size);
    }
    /// In the driver's coordinates.
    static Vec2 middleOf(Ref<Component> widget) {
        const Vec2 position = widget->object()->position();
        return {position.x, screenSize.y - position.y};
    }

    Ui layer{addCanvas()};
    // Built from layer, so it has to be declared after it.
    Screen screen = layer.screen("screen", "Title");
};

TEST_F(KitTest, DialogGrowsWithItsTextAndBlocksTheScreen) {
    const Dialog dialog = layer.dialog("dialog", "Message");
    const auto text = dialog.text("Short");
    const auto ok = dialog.primary("ok", "OK");
    const auto close = dialog.dismissButton();
    EXPECT_FALSE(canTap("ok"));

    dialog.root()->show();
    // Lets the dialog finish opening before its height is taken.
    wait(0.5f);
    const float shortHeight = dialog.face->size.y;
    text->text = "A message that is far too long for a single line of a card, and so has to wrap more than once.";
    frames();
    EXPECT_GE(dialog.face->size.y, shortHeight + 2 * theme::bodyFont);
    // y grows upwards, so the button's top edge must lie below the text's bottom edge, however
    // tall the text becomes.
    EXPECT_LT(rectOf(ok).max.y, rectOf(text).min.y);
    EXPECT_GT(rectOf(ok).min.y, rectOf(dialog.face).min.y);
    // The close button sits over the card's upper right corner.
    EXPECT_TRUE(rectOf(close).contains(rectOf(dialog.face).max));
    EXPECT_FALSE(canTap("back"));

    tap("close");
    EXPECT_TRUE(canTap("back"));
}

TEST_F(KitTest, ButtonShowsItsStateWithoutTouchingItsColour) {
    const auto button = screen.secondary("level", "7");
    button->face->color = theme::mint;
    frames();
    EXPECT_EQ(button->label->color, theme::nightBottom);

    press(middleOf(button));
    // A press lowers the face by the height of the lip, and a disabled button is dimmed through
    // its fade. Neither touches the face's colour, so a colour set by the caller survives.
    EXPECT_EQ(button->face->object()->localPosition().y, -theme::lip);
    EXPECT_EQ(button->face->color, theme::mint);
    release();
    button->interactable = false;
    frames();
    EXPECT_EQ(button->face->object()->localPosition().y, 0);
    EXPECT_LT(button->fade->alpha, 1);
    EXPECT_EQ(button->face->color, theme::mint);
}

TEST_F(KitTest, LongWordsStayInsideTheirButtonsAndRows) {
    // One word of 80 wide letters has no place to wrap, so the layout itself must hold it in while
    // the icon and the score keep their room.
    const std::string words(80, 'W');
    const Ui buttons = screen.row();
    const auto button = buttons.primary("long", words, "play");
    buttons.secondary("short", "No");
    const Ui row = screen.listRow("row");
    const auto name = row.grow().text(words);
    const auto score = row.text("12.5");
    frames();
    EXPECT_GE(rectOf(button->icon).min.x, rectOf(button).min.x);
    EXPECT_LE(rectOf(button->label).max.x, rectOf(button).max.x);
    EXPECT_GT(button->label->size.x, 0);
    EXPECT_LT(rectOf(name).max.x, rectOf(score).min.x);
    EXPECT_LT(rectOf(score).max.x, screenSize.x - theme::margin);
}

TEST_F(KitTest, FieldEditsByCharactersAndReportsItsEnd) {
    const auto field = screen.field("name");
    field->characterLimit = 5;
    std::vector<std::string> ended;
    field->onEndEdit.add([&](const std::string& text) { ended.push_back(text); });
    field->setText("old");

    tap("name");
    // The limit counts characters, not bytes: the five accented letters fit, although each takes
    // two bytes in UTF-8, and the x is refused. The typing also replaces "old", as focus selects
    // the whole text.
    type("àéîõüx");
    EXPECT_EQ(field->text(), "àéîõü");
    // Left puts the cursor before the ü and Backspace removes the õ. Home with the selection held
    // then marks "àéî", which Cut moves to the clipboard.
    pressKey(Key::Left);
    pressKey(Key::Backspace);
    pressKey(Key::Home, true);
    pressKey(Key::Cut);
    EXPECT_EQ(field->text(), "ü");
    EXPECT_EQ(clipboardText(), "àéî");

    // The line break is dropped and the limit leaves room for four characters before the ü, so the
    // text becomes "abcdü". Enter ends the edit, and what is typed next goes nowhere.
    setClipboardText("a\nbcdef");
    pressKey(Key::Paste);
    pressKey(Key::Enter);
    type("lost");
    field->focus();
    // Focus has selected everything, so one Delete empties the field.
    pressKey(Key::Delete);
    type("xy");
    // A tap near the left edge puts the cursor before "xy", so the w lands in front. The tap on
    // another control then ends the edit and reports it.
    tap(middleOf(field) - Vec2(field->size.x / 2 - 4, 0));
    type("w");
    tap("back");
    // Setting the text from code reported nothing; each finished edit reported once.
    EXPECT_THAT(ended, ElementsAre("abcdü", "wxy"));
}

TEST_F(KitTest, FieldRefusesWhatItsKindForbids) {
    const auto field = screen.field("number");
    field->content = InputField::Content::Decimal;
    tap("number");
    // The x, the second minus and the second point are refused one by one, and the rest stays.
    for (const char* key : {"-", "1", "x", ".", "-", ".", "5"}) type(key);
    EXPECT_EQ(field->text(), "-1.5");

    field->readOnly = true;
    pressKey(Key::SelectAll);
    // In a read-only field Cut still copies, but takes nothing away.
    pressKey(Key::Cut);
    type("2");
    EXPECT_EQ(field->text(), "-1.5");
    EXPECT_EQ(clipboardText(), "-1.5");
}

TEST_F(KitTest, DropdownOpensOverLaterWidgetsAndClosesWithItsPanel) {
    const auto dropdown = screen.dropdown("reason", {"spam", "rude", "other"});
    screen.primary("send", "Send");
    tap("reason");
    // The open list covers a button that was added after it.
    EXPECT_FALSE(canTap("send"));
    tap("other");
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_TRUE(sees("other"));

    tap("reason");
    // A tap outside closes the list and keeps the choice.
    tap({10, 950});
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_TRUE(canTap("send"));

    tap("reason");
    // The open list must go with its panel, or its entries would still take taps.
    screen.root()->hide();
    EXPECT_TRUE(controls().empty());
}

TEST_F(KitTest, ListScrollsOverRowsAddedAtRunTime) {
    const ScrollList list = screen.scrollList("list", "Nothing yet");
    frames();
    EXPECT_TRUE(sees("Nothing yet"));

    int clicks = 0;
    for (int i = 0; i < 50; ++i) {
        // Each row is built without a parent, and instantiate then places it in the list.
        const auto makeRow = [i] { return Ui().rowButton(fmt::format("row{}", i))->object(); };
        instantiate(makeRow, list.content())->get<Button>()->onClick.add([&] { ++clicks; });
    }
    frames();
    EXPECT_FALSE(sees("Nothing yet"));
    EXPECT_FALSE(canTap("row15"));

    // A drag of 300 moves the list by about as much, and it glides on after the release. The drag
    // began over the rows, so it must not count as a click on one.
    drag({270, 700}, {270, 400});
    const float atRelease = list.area->offset();
    wait(3);
    EXPECT_NEAR(atRelease, 300, 40);
    EXPECT_GT(list.area->offset(), atRelease + 50);
    EXPECT_FALSE(canTap("row0"));
    EXPECT_EQ(clicks, 0);

    // Turns far past the end; the list stops at its last row, which can then be tapped.
    turnWheel(-100);
    tap("row49");
    EXPECT_EQ(clicks, 1);
    list.area->reveal(list.content()->child(20));
    frames();
    // Reveal brings the row to the middle of the list.
    EXPECT_NEAR(list.content()->child(20)->position().y, list.root()->position().y, 0.01);

    list.content()->destroyChildren();
    frames();
    // With its rows gone, the list must not stay scrolled to where they were.
    EXPECT_EQ(list.area->offset(), 0);
    EXPECT_TRUE(sees("Nothing yet"));
}

TEST_F(KitTest, SpinnerTurnsOnlyOnceScrolledIntoView) {
    const ScrollList list = screen.scrollList("list", "Nothing yet");
    // Forty rows push the spinner below the bottom edge of the screen, where y is negative.
    for (int i = 0; i < 40; ++i) Ui(list.content()).rowButton(fmt::format("row{}", i));
    const Ref<Object> spinner = Ui(list.content()).spinner();
    const Ref<Object> arc = spinner->find("fill");
    // Degrees turned since the last call, clockwise.
    float last = 0;
    const auto turned = [&] {
        const float angle = arc->localAngles().z;
        // The angle falls as the arc turns clockwise, so the turn is the old angle minus the new.
        // Adding 360 covers the wrap: from 10 to 350 gives 360 + 10 - 350 = 20. Whole turns are
        // lost, so the time between two calls must be shorter than one.
        return std::fmod(360 + std::exchange(last, angle) - angle, 360.0f);
    };
    frames();
    // The result is dropped: this call only sets the starting angle.
    turned();
    wait(1);
    EXPECT_LT(arc->position().y, 0);
    EXPECT_NEAR(turned(), 0, 0.01);

    list.area->reveal(spinner);
    frames();
    ASSERT_GT(arc->position().y, 0);
    turned();
    // Half a turn in 0.45 s stays well within the single turn that the measurement can tell.
    wait(0.45f);
    EXPECT_NEAR(turned(), 180, 10);
}

TEST_F(KitTest, CopiedControlsWorkOnTheirOwnParts) {
    screen.toggle("sound", "Sound");
    screen.field("name");
    screen.dropdown("pick", {"one", "two"});
    screen.tabs("tabs", {{"first", "First"}, {"second", "Second"}});
    frames();
    // The copy is made after the widgets are complete and lies over the original, so the taps
    // below reach the copy.
    const Ref<Object> copy = screen.root()->clone(layer.root());

    tap("sound");
    tap("name");
    type("Ada");
    tap("pick");
    tap("two");
    tap("second");
    const auto stateOf = [](Ref<Object> panel) {
        return std::tuple(panel->getBelow<Toggle>()->isOn(), panel->getBelow<InputField>()->label->text,
                          panel->getBelow<Dropdown>()->label->text, panel->getBelow<TabBar>()->selected());
    };
    EXPECT_EQ(stateOf(copy), std::tuple(true, "Ada", "two", 1));
    // The original must stay untouched, which fails if a copied control still refers to the parts
    // it was copied from.
    EXPECT_EQ(stateOf(screen.root()), std::tuple(false, "", "one", 0));
}

} // namespace
} // namespace pinvale::test
