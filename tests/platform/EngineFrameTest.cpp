/*
 * Checks the order of work within a frame, what stops during an ad, what a change of scene resets,
 * when preferences are saved, and how frames are paced against the display. A `Diarist` component
 * writes a note in each engine callback into a list owned by the test, and the tests compare that
 * list with the expected order. The pacer tests need no engine and run on simulated time.
 */
#include <gmock/gmock.h>

#include "platform/host/FramePacer.h"
#include "platform/services/OutsideServices.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "support/EngineTest.h"

namespace pinvale::test {
namespace {

using testing::ElementsAre;
using Notes = std::vector<std::string>;

struct Diarist : Component {
    explicit Diarist(Notes* notes) : notes(notes) {}

    Sequence wait() {
        co_await nextFrame();
        notes->push_back("sequence");
        co_await endOfFrame();
        notes->push_back("end of frame");
    }
    void onPointerDown() override { notes->push_back("pointer"); }
    void onStart() override { notes->push_back("start"); }
    void onStep() override { notes->push_back("step"); }
    void onFrame() override { notes->push_back("frame"); }
    void onAnimate() override { notes->push_back("animate"); }
    void onRealFrame() override { notes->push_back("real frame"); }

    Notes* notes;
};

class EngineFrameTest : public EngineTest {
protected:
    // Quits here because `notes` is destroyed before the base class's destructor runs, and
    // components still hold a pointer to it.
    ~EngineFrameTest() override { quit(); }

    Notes takeNotes() { return std::exchange(notes, {}); }

    Notes notes;
};

TEST_F(EngineFrameTest, RunsItsPhasesInOrder) {
    const auto ball = root()->addChild("ball");
    ball->add<CircleCollider>();
    const auto diarist = ball->add<Diarist>(&notes);
    // The sequence runs up to its first wait, so its first note falls in the frame that `press`
    // runs, between "frame" and "animate".
    diarist->run(diarist->wait());
    services().ads->addListener([&](const AdEvent&) { notes.push_back("answer"); });
    services().ads->load("unit");

    press(onScreen({0, 0}));

    EXPECT_THAT(notes, ElementsAre("answer", "pointer", "start", "step", "step", "step", "frame", "sequence", "animate",
                                   "end of frame", "real frame"));
}

TEST_F(EngineFrameTest, GameTimeStandsStillDuringAnAdButItsPanelWorks) {
    const auto close = addCanvas()->addChild("close", {100, 100, 0})->add<Button>(Vec2(48));
    close->onClick.add([] { services().ads->closeEarly(); });
    root()->add<Diarist>(&notes);
    services().ads->load("unit");
    frames();
    services().ads->show("test");
    takeNotes();
    const float gameTime = scene().time();
    const float realStart = realTime();

    wait(1);
    // One "real frame" for each frame of the second, and nothing else: no steps, no frames and no
    // animation.
    EXPECT_EQ(takeNotes(), Notes(framesPerSecond, "real frame"));
    EXPECT_EQ(scene().time(), gameTime);
    EXPECT_FLOAT_EQ(realTime() - realStart, 1);

    // The panel's button has to react while game time is stopped, or the ad could not be closed.
    tap("close");
    frames();
    EXPECT_GT(scene().time(), gameTime);
}

TEST_F(EngineFrameTest, ANewSceneStartsAfreshAndHearsNoAnswerMeantForTheOldOne) {
    options.engine.scenes = {[](Ref<Object> top) { top->addChild("old"); },
                             [&](Ref<Object> top) { top->add<Diarist>(&notes); }};
    launch();
    const auto old = root()->find("old");
    services().ads->addListener([&](const AdEvent&) { notes.push_back("answer"); });
    old->add<Group>()->runAfter(0, [&] {
        mainCamera().size = 2;
        physics().gravity = {1, 1};
        // The answer to this request is still outstanding when the scene changes. The listener
        // belongs to the old scene's time and must not hear it.
        services().ads->load("unit");
        loadScene(1);
        EXPECT_TRUE(old) << "it lasts until the frame's end";
    });

    frames();
    EXPECT_FALSE(old);
    // The new component has started but has had no frame yet, so the list holds a single note.
    EXPECT_THAT(takeNotes(), ElementsAre("start")) << "it has started before it is first drawn";
    EXPECT_EQ(mainCamera().size, Camera::defaultSize);
    EXPECT_EQ(physics().gravity, Physics::defaultGravity);
    frames();
    EXPECT_THAT(notes, testing::Not(testing::Contains("answer")));
    // Two scenes are set, so 2 is the first index out of range.
    EXPECT_THROW(loadScene(2), std::out_of_range);
}

TEST_F(EngineFrameTest, SavesPreferencesAtTheEndOfTheFrame) {
    prefs().setText("name", "Ada");
    frames();
    // The file is read straight afterwards, so writes that are still pending have to be finished
    // first.
    dataFolder().drain();
    const auto stored = readFile(dataFolder().account().pathOf("preferences.json"));
    ASSERT_TRUE(stored);
    EXPECT_THAT(*stored, testing::HasSubstr("Ada"));
}

TEST(FramePacerTest, RunsSixtyFramesASecondAtAnyDisplayRate) {
    using namespace std::chrono_literals;
    for (const int hertz : {24, 30, 50, 60, 75, 144, 240}) {
        const auto refresh = std::chrono::nanoseconds(1s) / hertz;
        const FramePacer::Time start;
        FramePacer pacer(start);
        int frames = 0;
        for (auto now = start; now < start + 10s;) {
            now = std::max(now, pacer.nextFrameAt());
            frames += pacer.takeFrames(now);
            // Moves to the next refresh strictly after `now`. At 50 hertz a refresh takes 20 ms,
            // so 25 ms becomes (1 + 1) * 20 = 40 ms. Ten seconds must give about 600 frames, even
            // on slow displays where one refresh has to cover several.
            now = start + ((now - start) / refresh + 1) * refresh; // Drawing waits for the display.
        }
        EXPECT_NEAR(frames, 600, 3) << hertz;
    }
}

TEST(FramePacerTest, DoesNotRaceAfterAStall) {
    const FramePacer::Time late = FramePacer::Time() + std::chrono::hours(1);
    FramePacer pacer{FramePacer::Time()};
    // An hour's stall would be 216,000 frames. The pacer gives out its maximum once and drops the
    // rest, so the next frame is due after `late` instead of still being overdue.
    EXPECT_EQ(pacer.takeFrames(late), FramePacer::mostFramesAtOnce);
    EXPECT_GT(pacer.nextFrameAt(), late);
}

} // namespace
} // namespace pinvale::test
