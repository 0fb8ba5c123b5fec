/*
 * Checks the life of objects and components in a scene: callback order, destruction, cloning,
 * poses, sequences, events, managers and animators. Small components record their callbacks or
 * hold references, and the tests advance the fixture's frames and compare the journal with the
 * exact entries expected. Several expectations count frames, at 60 to the second, so a change of
 * frame length or of the order within a frame shows up here.
 */
#include "platform/SceneFixture.h"

namespace pinvale::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using SceneTest = SceneFixture;

// Writes its object's name and the callback to a journal it does not own, so one journal shows the
// order across several objects.
struct Diarist : Component {
    explicit Diarist(Journal* journal) : journal(journal) {}

    void write(const char* what) const { journal->push_back(object()->name + " " + what); }
    void onWake() override { write("wake"); }
    void onEnable() override { write("enable"); }
    void onStart() override { write("start"); }
    void onFrame() override { write("frame"); }
    void onDisable() override { write("disable"); }
    void onDestroy() override { write("destroy"); }

    Journal* journal;
};

// Has a single object reference, a list and a component reference, which cloning must treat alike,
// plus an event whose listeners it must not copy. Other tests use it as a plain owner of
// sequences.
struct Linked : Component {
    Ref<Object> inner;
    Refs<Object> others;
    Ref<Linked> peer;
    Event<> poked;
};

struct Boss : Manager {
    static inline Ref<Boss> instance;
};

// The text is taken by value because a coroutine keeps its parameters while it waits; a reference
// could outlive the caller's string. The journal is kept as a pointer and must live until the
// sequence ends.
Sequence writeAfter(Journal* journal, float delay, std::string text) {
    co_await seconds(delay);
    journal->push_back(text);
}

TEST_F(SceneTest, ABatchWakesThenEnablesThenStartsInCreationOrder) {
    const Ref<Object> parent = Object::create("parent");
    // The child gets its component before the parent does, so creation order differs from the
    // order of the hierarchy.
    parent->addChild("a")->add<Diarist>(&journal);
    parent->add<Diarist>(&journal);
    EXPECT_THAT(news(), IsEmpty());

    // An empty parent moves the detached tree into the scene, and this wakes both components as
    // one batch: both wake before either is enabled.
    parent->setParent({});
    EXPECT_THAT(news(), ElementsAre("a wake", "parent wake", "a enable", "parent enable"));
    runFrames(1);
    EXPECT_THAT(news(), ElementsAre("a start", "parent start", "a frame", "parent frame"));

    parent->hide();
    runFrames(1);
    // Disabling goes from the parent down, unlike enabling, and happens before the frame hook, so
    // no frame entries follow.
    EXPECT_THAT(news(), ElementsAre("parent disable", "a disable"));
    // The child keeps its own active flag; being live also depends on its ancestors.
    EXPECT_TRUE(parent->child(0)->isActive());
    EXPECT_FALSE(parent->child(0)->isLive());

    parent->show();
    runFrames(1);
    // Showing again repeats neither wake nor start.
    EXPECT_THAT(news(), ElementsAre("a enable", "parent enable", "a frame", "parent frame"));
}

TEST_F(SceneTest, DestroyingRunsCallbacksDetachesAndEmptiesHandlesWithinTheCall) {
    const Ref<Object> holder = addObject("holder");
    const Ref<Object> doomed = holder->addChild("doomed");
    const Ref<Diarist> diarist = doomed->addChild("leaf")->add<Diarist>(&journal);
    const std::size_t before = scene().objectCount();
    // Drops the entries written when the component was added.
    news();

    doomed->destroy();
    EXPECT_THAT(news(), ElementsAre("leaf disable", "leaf destroy"));
    EXPECT_EQ(holder->childCount(), 0);
    EXPECT_EQ(scene().objectCount(), before - 2);

    // New objects may take the slots of the destroyed ones; the old handles must stay empty and
    // not lead to the newcomers.
    for (int i = 0; i < 5; ++i) holder->addChild("heir of a freed slot");
    EXPECT_FALSE(doomed);
    EXPECT_FALSE(diarist);
    EXPECT_THROW(doomed->show(), std::logic_error);
}

TEST_F(SceneTest, ACloneRepointsInnerReferencesAndKeepsOuterOnes) {
    const Ref<Object> outside = addObject("outside");
    const Ref<Object> original = addObject("original", {1, 2});
    const Ref<Linked> link = original->add<Linked>();
    link->inner = original->addChild("inner");
    link->others = {outside, original};
    link->peer = link->inner->add<Linked>();
    // Closes a cycle between two components, so cloning has to map references in both directions.
    link->peer->peer = link;
    link->poked.add([] {});

    const Ref<Object> copy = original->clone({});
    const Ref<Linked> copied = copy->get<Linked>();
    EXPECT_EQ(copy->position(), original->position());
    EXPECT_NE(copy->child(0), original->child(0));
    EXPECT_EQ(copied->inner, copy->child(0));
    // The outside object lies beyond the cloned tree and is kept, while the reference to the
    // original now means the copy.
    EXPECT_THAT(copied->others, ElementsAre(outside, copy));
    EXPECT_EQ(copied->peer->peer, copied);
    EXPECT_TRUE(copied->poked.empty());
    EXPECT_TRUE(copied->isRunning());
    EXPECT_EQ(link->inner, original->child(0));
}

TEST_F(SceneTest, PosesAreStoredAsSetAndSurviveReparenting) {
    const Ref<Object> parent = addObject("parent", {1, 0});
    parent->setLocalAngle(90);
    parent->setLocalScale(2.0f);
    const Ref<Object> object = addObject("object", {1, 4});
    object->setLocalAngle(-90);
    EXPECT_EQ(object->localAngle(), 270);
    // Adding 360 to so small an angle gives exactly 360 in a float, which is outside the range
    // from 0 up to but excluding 360, so 0 is expected.
    object->setLocalAngle(-1e-6f);
    EXPECT_EQ(object->localAngle(), 0);

    object->setParent(parent);
    // The object lies (0, 4) from the parent. Turned back by 90 degrees that is (4, 0), and halved
    // for the parent's scale it is (2, 0).
    EXPECT_EQ(object->localPosition(), Vec3(2, 0, 0));
    EXPECT_EQ(object->localAngle(), 270);
    EXPECT_EQ(object->worldScale(), Vec3(1));

    parent->setLocalPosition(Vec2(5, 5));
    // The local (2, 0) is doubled and turned to (0, 4), then added to the parent's new place (5,
    // 5).
    EXPECT_EQ(object->position(), Vec3(5, 9, 0));
    // The object is the parent's child by now, so this would close a loop.
    EXPECT_THROW(parent->setParent(object), std::logic_error);
}

TEST_F(SceneTest, SequencesWaitNestAndStop) {
    const Ref<Linked> owner = addObject("owner")->add<Linked>();
    // The journal is a parameter and not a capture: the lambda object is gone after this
    // statement, while the coroutine's copies of its parameters live on.
    owner->run([](Journal* journal) -> Sequence {
        journal->push_back("at once");
        co_await writeAfter(journal, 0.1f, "nested");
        co_await endOfFrame();
        journal->push_back("end of frame");
        co_await writeAfter(journal, 1, "hidden by then");
    }(&journal));
    owner->run(writeAfter(&journal, 0, "next frame"));
    owner->stopSequence(owner->run(writeAfter(&journal, 0, "stopped")));
    EXPECT_THAT(news(), ElementsAre("at once"));

    runFrames(1);
    EXPECT_THAT(news(), ElementsAre("next frame"));
    runFrames(4);
    EXPECT_THAT(news(), IsEmpty());
    // The sixth frame completes 0.1 s. The nested sequence ends among the due ones, so its caller
    // still reaches the end of the same frame.
    runFrames(1);
    EXPECT_THAT(news(), ElementsAre("nested", "end of frame"));

    // Disabling ends the pending wait for good. The 100 frames exceed its one second, yet nothing
    // is written after enabling again.
    owner->setActive(false);
    owner->setActive(true);
    runFrames(100);
    EXPECT_THAT(news(), IsEmpty());
}

TEST_F(SceneTest, AnObjectCanBeDestroyedFromItsOwnListenerOrSequence) {
    const Ref<Linked> listener = addObject("listener")->add<Linked>();
    listener->poked.add([listener] { listener->object()->destroy(); });
    // Must still run although the listener before it has destroyed the object that holds the
    // event.
    listener->poked.add([this] { journal.push_back("second listener"); });
    listener->poked.emit();

    const Ref<Linked> runner = addObject("runner")->add<Linked>();
    runner->run([](Ref<Linked> self, Journal* journal) -> Sequence {
        co_await nextFrame();
        self->object()->destroy();
        // The sequence ends with its owner, so this text is never written.
        co_await writeAfter(journal, 0, "after its end");
    }(runner, &journal));

    runFrames(3);
    EXPECT_FALSE(listener);
    EXPECT_FALSE(runner);
    EXPECT_THAT(news(), ElementsAre("second listener"));
}

TEST_F(SceneTest, AListenerMayReplaceEveryListenerWhileItRuns) {
    Event<> poked;
    // Long enough to live on the heap, where AddressSanitizer sees a listener freed while it runs.
    const std::string word(64, 'x');
    poked.add([&, word] {
        // Replaces the list that is being run. The running listener must keep its captured word
        // until it returns, and this emit still reaches the second listener; the replacement is
        // first called by the next emit.
        poked.set([&] { journal.push_back("replacement"); });
        journal.push_back(word.substr(0, 1));
    });
    poked.add([&] { journal.push_back("second"); });
    poked.emit();
    poked.emit();
    EXPECT_THAT(news(), ElementsAre("x", "second", "replacement"));
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsOwnCallback) {
    const Ref<Linked> owner = addObject("owner")->add<Linked>();
    // The inner reference is empty, so using it throws inside the callback. The sequence due in
    // the same frame must run regardless.
    owner->runAfter(0, [owner] { owner->inner->show(); });
    owner->run(writeAfter(&journal, 0, "still runs"));
    runFrames(1);
    ++exceptionsExpected;
    EXPECT_THAT(news(), ElementsAre("still runs"));
}

TEST_F(SceneTest, AManagerIsPublishedUntilItsSceneIsGone) {
    scene().load([](Ref<Object> root) { root->addChild("boss")->add<Boss>(); });
    EXPECT_TRUE(Boss::instance->isRunning());
    scene().load([](Ref<Object>) {});
    EXPECT_FALSE(Boss::instance);
    // The root alone is left.
    EXPECT_EQ(scene().objectCount(), 1u);
}

TEST_F(SceneTest, AnimatorsPlayTracksAndCuesAndRestartWhenShown) {
    const Ref<Object> object = addObject("animated");
    const Ref<Object> part = object->addChild("part");
    const auto startIdle = [](Object& animated) { animated.get<Animator>()->play("idle"); };
    const Ref<Animator> animator = object->add<Animator>(std::vector<AnimationClip>{
        {"enter", 1, false, {{"part", animate::x, {{0, 0}, {1, 6, Ease::Linear}}}}, {{0.9f, startIdle}}},
        {"idle", 0.5f, true, {}, {{0.25f, [this](Object&) { journal.push_back("tick"); }}}}});

    runFrames(30);
    // After 30 frames, or 0.5 s, the linear track from 0 to 6 is halfway.
    EXPECT_NEAR(part->localPosition().x, 3, 1e-3);
    animator->setEnabled(false);
    runFrames(30);
    EXPECT_NEAR(part->localPosition().x, 3, 1e-3);

    animator->setEnabled(true);
    // Play goes on from 0.5 s. The cue at 0.9 s starts the idle clip, which has 1.1 s left and
    // ticks at 0.25 and 0.75 s; a restart would leave time for one tick.
    runFrames(90);
    EXPECT_EQ(animator->currentClip(), "idle");
    EXPECT_THAT(news(), ElementsAre("tick", "tick"));

    object->hide();
    object->show();
    runFrames(1);
    // Hiding and showing the object, unlike disabling the animator, starts again with the first
    // clip: one frame at 6 units a second gives 0.1.
    EXPECT_NEAR(part->localPosition().x, 0.1f, 1e-3);
}

} // namespace
} // namespace pinvale::test
