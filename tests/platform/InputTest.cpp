/*
 * Feeds pointer events and text commands into a running engine and checks what comes out frame by
 * frame. The pointer tests look at two outputs: the polled pointer state, and the callbacks that
 * components on colliders receive. Callbacks and polled states are written as short texts into one
 * shared list, so their order is checked along with their content. The command tests pass lines to
 * drive::execute with the fixture itself as the engine to drive, and compare the JSON of the
 * replies.
 */
#include <gmock/gmock.h>

#include "drive/Commands.h"
#include "support/EngineTest.h"

namespace pinvale::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Writes each callback under its object's name into a list that it does not own, so the list has
// to be alive for as long as pointer events are delivered.
struct Grip : Component {
    explicit Grip(std::vector<std::string>* notes) : notes(notes) {}

    void onPointerDown() override { notes->push_back(objectName() + " down"); }
    void onPointerDrag() override { notes->push_back(objectName() + " drag"); }
    void onPointerUp() override { notes->push_back(objectName() + " up"); }

    std::vector<std::string>* notes;
};

class InputTest : public EngineTest {
protected:
    // Both components are needed to be picked: the collider is what the pointer hits, the grip is
    // what can be told.
    Ref<Object> addGrip(std::string name, Vec3 position) {
        const auto object = root()->addChild(std::move(name), position);
        object->add<CircleCollider>();
        object->add<Grip>(&notes);
        return object;
    }

    Input& input = Input::current();
    std::vector<std::string> notes;
};

TEST_F(InputTest, KeepsEveryEdgeOfClicksThatFallInOneFrame) {
    // Both clicks are queued before the first frame, so four edges wait at once.
    for (const float x : {10, 200}) {
        input.pointerDown({x, 10});
        input.pointerUp({x, 10});
    }
    for (int frame = 0; frame < 5; ++frame) {
        frames();
        const Pointer& now = pointer();
        notes.push_back(fmt::format("{:d}{:d}{:d} {}", now.pressed, now.held, now.released, now.position.x));
    }
    // The digits are pressed, held and released. A click never shows its press and release in one
    // frame: "110 10" comes first and "001 10" a frame later, then the click at 200 follows the
    // same way. The fifth frame has no edge left and keeps the last position.
    EXPECT_THAT(notes, ElementsAre("110 10", "001 10", "110 200", "001 200", "000 200"));
}

TEST_F(InputTest, OnlyAPressedMouseHasADeadZoneAndOnlyUntilItLeavesIt) {
    const auto xAfterMove = [&](float x, Input::Device device) {
        input.pointerMove({x, 0}, device);
        frames(2);
        return pointer().position.x;
    };
    input.pointerDown({100, 0});
    // A mouse pressed at 100 stays there after a move of 3, and a move of 5 gets out of the zone.
    // After that even 101, one unit from the press, is reported as it is.
    EXPECT_EQ(xAfterMove(103, Input::Device::Mouse), 100);
    EXPECT_EQ(xAfterMove(105, Input::Device::Mouse), 105);
    EXPECT_EQ(xAfterMove(101, Input::Device::Mouse), 101);
    input.pointerUp({101, 0});
    frames();

    input.pointerDown({100, 0}, Input::Device::Touch);
    EXPECT_EQ(xAfterMove(101, Input::Device::Touch), 101);
    EXPECT_FALSE(pointer().hovering);
}

TEST_F(InputTest, TheNearestColliderWithAHandlerKeepsThePointerUntilItIsUp) {
    addGrip("far", {0, 0, 1});
    addGrip("near", {0, 0, 0});
    addGrip("aside", {0, 3, 0});
    // This collider is the nearest, as a smaller z is nearer, but the pointer passes through to
    // "near" because nothing on it handles the press.
    root()->addChild("no handler", {0, 0, -1})->add<CircleCollider>();

    press(onScreen({0, 0}));
    // The pointer is now over "aside", which still hears nothing, since the press belongs to
    // "near".
    moveTo(onScreen({0, 3}));
    frames();
    release();
    frames();

    EXPECT_THAT(notes, ElementsAre("near down", "near drag", "near drag", "near up"));
}

TEST_F(InputTest, AColliderMayGoWhileItIsHeld) {
    const auto ball = addGrip("ball", Vec3(0));
    press(onScreen({0, 0}));
    ball->destroy();
    frames();
    release();
    EXPECT_THAT(notes, ElementsAre("ball down"));
}

TEST_F(InputTest, APressOnUiCanBePolledButReachesNoCollider) {
    addGrip("ball", Vec3(0));
    const auto panel = addCanvas()->addChild("panel", Vec3(screenSize / 2.0f, 0))->add<Image>(Picture(), Vec2(50));
    panel->blocksPointer = true;

    press(onScreen({0, 0}));
    EXPECT_TRUE(pointer().pressed);
    // This point is on the ball and clear of the panel, as the drag below shows, but a press that
    // began on the panel stays with the UI until release.
    moveTo(onScreen({0.8f, 0}));
    release();
    EXPECT_THAT(notes, IsEmpty());

    drag(onScreen({0.8f, 0}), onScreen({0, 0}), 0);
    EXPECT_THAT(notes, ElementsAre("ball down", "ball drag", "ball up")) << "a pull may pass under the UI";
}

using DriverCommandsTest = EngineTest;

TEST_F(DriverCommandsTest, AnswerInOneLineOfJson) {
    // The button is placed at y 900 counted upwards, while commands count from the top of a screen
    // 960 high, hence the 60 in the script.
    const auto button = addCanvas()->addChild("row")->addChild("go", {100, 900, 0})->add<Button>(Vec2(48));
    const auto label = button->object()->addChild("label")->add<Text>("level 0");
    int clicks = 0;
    button->onClick.add([&] { label->text = fmt::format("level {}", ++clicks); });
    const TimePoint start = deviceClock().now();

    // The lines run in order and build on each other. Three taps, by name, path and point, bring
    // the label to "level 3", so the fourth can find the button by that label and "texts" then
    // answers "level 4".
    const std::pair<const char*, const char*> script[] = {
        {"controls", R"({"ok":true,"controls":[{"name":"go","label":"level 0","x":100,"y":60}]})"},
        {"tap go", R"({"ok":true})"},
        {"tap row/go", R"({"ok":true})"},
        {"tap 100 60", R"({"ok":true})"},
        {"tap level 3", R"({"ok":true})"},
        {"texts", R"({"ok":true,"texts":["level 4"]})"},
        {"until \"level 4\"", R"({"ok":true})"},
        {"clipboard two words", R"({"ok":true,"text":"two words"})"},
        {"clock 3600", R"({"ok":true})"},
        {"monkey 20", R"({"ok":true,"reached":["go"]})"},
    };
    for (const auto& [line, reply] : script) EXPECT_EQ(drive::execute(*this, line).json, reply) << line;
    // Strictly more than the hour that "clock 3600" adds, so the other commands must take device
    // time too.
    EXPECT_GT(deviceClock().now() - start, std::chrono::hours(1));
}

TEST_F(DriverCommandsTest, FailWithAReason) {
    const auto canvas = addCanvas();
    canvas->addChild("covered", {100, 100, 0})->add<Button>(Vec2(48));
    // Added later and larger at the same place, this button lies over "covered", which is why that
    // one cannot be tapped.
    canvas->addChild("broken", {100, 100, 0})->add<Button>(Vec2(96))->onClick.add([] {
        throw std::runtime_error("oops");
    });

    const std::pair<const char*, const char*> script[] = {
        {"dance", "no command"},
        {"wait", "usage"},
        {"wait -1", "usage"},
        {"drag 1 2 3", "usage"},
        {"up now", "usage"},
        {"key F13", "usage"},
        {"fail 2", "usage"},
        {"tap covered", "cannot be tapped"},
        {"tap broken", "exception"},
        {"until \xFF 0.1", "did not show"},
        {"shot /dev/null/x.png", "cannot write"},
    };
    for (const auto& [line, reason] : script) {
        const drive::Reply reply = drive::execute(*this, line);
        EXPECT_FALSE(reply.ok) << line;
        EXPECT_THAT(reply.json, HasSubstr(reason)) << line;
    }
    // One exception in all, from the tap on "broken"; the other failures come back as replies and
    // throw nothing into the engine.
    EXPECT_EQ(takeCaught(), 1);
}

} // namespace
} // namespace pinvale::test
