/*
 * Checks how pointer input, layout and text listing work on canvases, using the engine's own
 * driver to press, drag and tap. Buttons write their names to a journal, so a test reads from it
 * which control got the click. Layout tests let frames pass before they look at sizes and places.
 * Places of items are relative to the middle of their layout, with y running up.
 */
#include <gmock/gmock.h>

#include "support/EngineTest.h"

namespace pinvale::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The screen's middle is the same point for the driver, whose y runs down, and for a canvas, whose y runs up.
constexpr Vec2 middle = screenSize / 2.0f;

class UiTest : public EngineTest {
protected:
    // The position is relative to the parent. The journal entry is the button's first listener, so
    // it is written before anything a test adds later.
    Ref<Button> addButton(Ref<Object> parent, const std::string& name, Vec2 position, Vec2 size = Vec2(100)) {
        const auto button = parent->addChild(name, Vec3(position, 0))->add<Button>(size);
        button->onClick.add([this, name] { journal.push_back(name); });
        return button;
    }

    template <class T, class... Args>
    Ref<T> addInMiddle(Args&&... args) {
        return canvas->addChild("middle", Vec3(middle, 0))->add<T>(std::forward<Args>(args)...);
    }

    static Ref<Element> addItem(Ref<Element> layout, Vec2 size) {
        return layout->object()->addChild("item")->add<Element>(size);
    }
    static Vec2 placeOf(Ref<Element> item) { return item->object()->localPosition(); }

    std::vector<std::string> news() { return std::exchange(journal, {}); }

    Ref<Object> canvas = addCanvas();
    std::vector<std::string> journal;
};

TEST_F(UiTest, ButtonClicksOnlyWhenPressedAndReleasedOnIt) {
    const auto button = addButton(canvas, "ok", middle);
    // Three gestures that must not click: released outside, pressed outside, and disabled while
    // held, even if enabled again before the release.
    drag(middle, middle + Vec2(200, 0));
    drag(middle + Vec2(200, 0), middle);
    press(middle);
    button->setActive(false);
    frames();
    button->setActive(true);
    release();
    EXPECT_THAT(news(), IsEmpty());

    // The button reaches 50 to each side, so 30 is still on it.
    drag(middle, middle + Vec2(30, 0));
    EXPECT_THAT(news(), ElementsAre("ok"));
}

TEST_F(UiTest, AListenerMayDestroyItsOwnButton) {
    const auto button = addButton(canvas, "ok", middle);
    button->onClick.add([button] { button->object()->destroy(); });
    tap(middle);
    // Finds nothing, as the first tap destroyed the button.
    tap(middle);
    EXPECT_THAT(news(), ElementsAre("ok"));
    EXPECT_FALSE(uiSystem().isPointerOverUi());
}

TEST_F(UiTest, PressesAndTheDriverAgreeOnWhatIsInReach) {
    struct Case {
        const char* what;
        std::function<void(Button& front)> change;
        // Expected both of the tap and of the driver's list of controls, so the two cannot drift
        // apart.
        std::vector<std::string> clicked;
    };
    const auto wrapperOf = [](Button& front) { return front.object()->parent(); };
    // Comes after the button among the wrapper's children and therefore lies over it.
    const auto cover = [&](Button& front) {
        return wrapperOf(front)->addChild("cover")->add<Image>(Picture(), screenSize);
    };
    // A button that is not interactable still stops the press, so the one behind gets nothing. A
    // disabled, hidden, shrunken, faded or clipped one lets it through.
    const std::vector<Case> cases{
        {"plain", [](Button&) {}, {"front"}},
        {"not interactable", [](Button& front) { front.interactable = false; }, {}},
        {"not enabled", [](Button& front) { front.setEnabled(false); }, {"back"}},
        {"hidden", [&](Button& front) { wrapperOf(front)->hide(); }, {"back"}},
        {"scaled to nothing", [&](Button& front) { wrapperOf(front)->setLocalScale(0); }, {"back"}},
        {"faded out", [&](Button& front) { wrapperOf(front)->add<Group>()->alpha = 0; }, {"back"}},
        {"clipped", [&](Button& front) { wrapperOf(front)->add<Clip>(Vec2(50)); }, {"back"}},
        {"under a picture", cover, {"front"}},
        {"under a blocker", [&](Button& front) { cover(front)->blocksPointer = true; }, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        canvas->destroyChildren();
        addButton(canvas, "back", middle);
        // The button's offset of 100 undoes the wrapper's, so it lies in the middle, exactly over
        // the back one. The offset also puts it outside a clip of 50 around the wrapper.
        test.change(*addButton(canvas->addChild("wrapper", Vec3(middle - 100.0f, 0)), "front", Vec2(100)));

        std::vector<std::string> listed;
        for (const drive::ControlInfo& control : controls()) listed.push_back(control.name);
        tap(middle);
        EXPECT_EQ(news(), test.clicked);
        EXPECT_EQ(listed, test.clicked);
    }
}

TEST_F(UiTest, WorldCanvasesFollowTheCameraAndLieBehindTheScreenByDepth) {
    for (const auto& [name, z] : {std::pair("near", -1.0f), std::pair("far", 1.0f)}) {
        const auto world = root()->addChild("world", {3, 2, z});
        world->add<Canvas>(Canvas::Space::World);
        // Makes the button of 100 one world unit wide.
        world->setLocalScale(0.01f);
        addButton(world, name, Vec2(0));
    }
    // The camera is not yet in front of the canvases, so this tap hits nothing.
    tap(middle);
    // From here the near canvas is 9 away and the far one 11, so the near button wins.
    mainCamera().position = {3, 2, -10};
    tap(middle);
    addButton(canvas, "screen", middle);
    tap(middle);
    EXPECT_THAT(news(), ElementsAre("near", "screen"));
}

TEST_F(UiTest, DragFromAChildButtonGoesToTheParentAndCancelsTheClick) {
    const auto area = addInMiddle<DragArea>(screenSize);
    addButton(area->object(), "child", Vec2(0));
    Drag ended;
    Vec2 travelled(0);
    area->onDrag.add([&](const Drag& step) { travelled += step.delta; });
    area->onDragEnd.add([&](const Drag& last) { ended = last; });

    drag(middle, middle + Vec2(40, 0));
    EXPECT_THAT(news(), IsEmpty());
    EXPECT_EQ(ended.pressPosition, middle);
    EXPECT_EQ(ended.position, middle + Vec2(40, 0));
    // The steps add up to the whole way, including the part before the drag was recognised.
    EXPECT_NEAR(travelled.x, 40, 0.01);

    // Stays 2 short of the threshold, so it remains a click.
    drag(middle, middle + Vec2(UiSystem::dragThreshold - 2, 0));
    EXPECT_THAT(news(), ElementsAre("child"));
}

TEST_F(UiTest, SliderTellsThePlayersChangesFromThoseOfCode) {
    const auto slider = addInMiddle<Slider>(Vec2(200, 48));
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    slider->onChange.add([&](float value) { journal.push_back(fmt::format("{}", value)); });
    slider->onDrag.add([&] { journal.push_back("drag"); });

    // Nothing is reported for the silent change, nor for setting the same value again; 99 is
    // limited to 10 and reported, but not as a drag.
    slider->setValueSilently(3);
    slider->setValue(3);
    slider->setValue(99);
    EXPECT_THAT(news(), ElementsAre("10"));

    // Measured over the full width this is 122 of 200, or 6.1, which is rounded to 6. Holding
    // still for five frames reports nothing more.
    press(middle + Vec2(22, 0));
    frames(5);
    moveTo({0, 0});
    release();
    EXPECT_THAT(news(), ElementsAre("6", "drag", "0", "drag"));
}

TEST_F(UiTest, StackFollowsChildOrderAndFlagsAndLeavesMovedItemsAlone) {
    const auto column = addInMiddle<Stack>(Stack::Direction::Column, Vec2(200, 0));
    column->fit.y = true;
    column->spacing = 10;
    column->padding = Vec2(5);
    const auto first = addItem(column, {50, 20});
    addItem(column, Vec2(99))->setActive(false);
    addItem(column, Vec2(99))->floating = true;
    frames();
    // The first item's 20 and the padding of 5 twice; inactive and floating items take no space
    // and no spacing.
    EXPECT_EQ(column->size.y, 30);

    const auto inserted = addItem(column, {0, 40});
    inserted->stretch.x = true;
    inserted->object()->setSiblingIndex(0);
    frames();
    // Padding 5, item 40, spacing 10, item 20 and padding 5.
    EXPECT_EQ(column->size.y, 80);
    // The column's width of 200 less the padding on both sides.
    EXPECT_EQ(inserted->size.x, 190);
    // The top edge is at 40; less the padding of 5 and half the item's height of 20 that is 15.
    // The next item's middle is 40 - 5 - 40 - 10 - 10 = -25.
    EXPECT_EQ(placeOf(inserted), Vec2(0, 15));
    EXPECT_EQ(placeOf(first), Vec2(0, -25));

    // Moves the item sideways only; later frames must not pull it back while the layout itself is
    // unchanged.
    first->object()->setLocalPosition(Vec2(7, -25));
    frames();
    EXPECT_EQ(placeOf(first).x, 7);
}

TEST_F(UiTest, GridFillsRowsFromTheTopLeft) {
    const auto grid = addInMiddle<Grid>(2, 50.0f);
    grid->size.x = 210;
    grid->spacing = 10;
    const std::array items{addItem(grid, Vec2(1)), addItem(grid, Vec2(1)), addItem(grid, Vec2(1))};
    frames();
    // Two rows of 50 and a spacing of 10.
    EXPECT_EQ(grid->size.y, 110);
    // The columns are (210 - 10) / 2 = 100 wide, so their middles lie at -55 and 55, and those of
    // the rows at 30 and -30. The third item starts the second row.
    EXPECT_EQ(placeOf(items[1]), Vec2(55, 30));
    EXPECT_EQ(placeOf(items[2]), Vec2(-55, -30));
}

TEST_F(UiTest, TextsAreReadableUnlessHiddenOffScreenOrUnderSomethingOpaque) {
    root()->addChild("inWorld")->add<Text>("world", 0.5f);
    canvas->addChild("offScreen", {-300, 0, 0})->add<Text>("away");
    addInMiddle<Text>("clear")->setAlpha(0);
    // Half transparent, so it hides no text, although it does stop the pointer.
    const auto cover = addInMiddle<Image>(Picture(), screenSize, untinted.withAlpha(0.5f));
    cover->blocksPointer = true;
    addInMiddle<Text>("top");
    EXPECT_THAT(texts(), ElementsAre("world", "top"));

    // Now opaque, it hides the world's text, while the text added after it lies on top.
    cover->setAlpha(1);
    EXPECT_THAT(texts(), ElementsAre("top"));
}

} // namespace
} // namespace pinvale::test
