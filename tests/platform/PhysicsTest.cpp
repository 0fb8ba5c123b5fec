/*
 * Checks motion, contacts, triggers and queries of the physics world on balls and walls built from
 * scaled objects. A Witness on an object writes its contact callbacks into the fixture's journal,
 * and news() hands over the lines added since it was last asked, so a test can check one phase
 * after another. Time moves by single physics steps where exact counts matter, and by frames
 * elsewhere. Walls are moved through their objects' poses, and the physics has to follow.
 */
#include "platform/SceneFixture.h"

namespace pinvale::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float ballRadius = 0.2f;
// Sides stand at 2 and ends at 4 with a half thickness of 0.1, so the centre of a ball of radius
// 0.2 gets to 2 - 0.1 - 0.2 = 1.7 and 4 - 0.1 - 0.2 = 3.7.
constexpr Vec2 reach{1.7f, 3.7f}; // of the ball's centre, inside the frame

// Turns the callbacks into lines such as "ball hits wall", told from the side of the object it
// sits on. It does not own the journal.
struct Witness : Component {
    explicit Witness(Journal* journal) : journal(journal) {}

    void write(const char* what, Ref<Collider> other) const {
        journal->push_back(fmt::format("{} {} {}", objectName(), what, other->objectName()));
    }
    // The line is written before the hook runs, because the hook may destroy or switch off either
    // side.
    void onContactBegin(Ref<Collider> other) override {
        write("hits", other);
        callIfSet(onHit);
    }
    void onContactEnd(Ref<Collider> other) override { write("parts from", other); }
    void onTriggerBegin(Ref<Collider> other) override { write("enters", other); }
    void onTriggerEnd(Ref<Collider> other) override { write("leaves", other); }

    Journal* journal;
    Action onHit;
};

class PhysicsTest : public SceneFixture {
protected:
    // The half size is given as the object's scale, so a wall's size can later be changed through
    // its object alone.
    Ref<Collider> addWall(std::string name, Vec2 position, Vec2 halfSize) {
        const Ref<Object> wall = addObject(std::move(name), position);
        wall->setLocalScale(halfSize);
        return wall->add<BoxCollider>();
    }

    void addFrame() {
        // Each wall is 0.1 longer than the distance to its neighbour's middle, so the corners
        // overlap and leave no gap.
        for (const float side : {-1.0f, 1.0f}) {
            addWall("side", {2 * side, 0}, {0.1f, 4.1f});
            addWall("end", {0, 4 * side}, {2.1f, 0.1f});
        }
    }

    // Without friction, gravity, rotation or loss at a bounce, the speed of a ball changes only in
    // direction, which lets the tests compute its path exactly.
    Ref<Body> addBall(Vec2 position, Vec2 velocity) {
        const Ref<Object> ball = addObject("ball", position);
        ball->setLocalScale(ballRadius);
        const Ref<Collider> collider = ball->add<CircleCollider>();
        collider->friction = 0;
        collider->restitution = 1;
        ball->add<Witness>(&journal);
        const Ref<Body> body = ball->add<Body>(BodySettings{.gravityScale = 0, .fixedRotation = true, .bullet = true});
        body->setVelocity(velocity);
        return body;
    }
};

TEST_F(PhysicsTest, ABallInAFrameFollowsTheMirrorPathWithOneContactPerReflection) {
    addFrame();
    for (const float speed : {3.0f, 13.0f}) {
        // Some 212 launches at each speed; steps of 1.7 degrees give many slanted paths as well as
        // nearly straight ones.
        for (float angle = 0; angle < 360; angle += 1.7f) {
            SCOPED_TRACE(fmt::format("speed {}, angle {}", speed, angle));
            const Vec2 launch = direction(angle) * speed;
            const Ref<Body> ball = addBall({0.3f, -1}, launch);
            int reflections = 0;
            for (int step = 0; step < 10 * stepsPerSecond; ++step) {
                const Vec2 before = ball->velocity();
                runSteps(1);
                const Vec2 position = ball->object()->position();
                for (const int axis : {0, 1}) {
                    // A wall along an axis only turns the sign of one component, so the size of
                    // each must stay that of the launch. Any drift, kick or lost speed shows here.
                    ASSERT_NEAR(std::abs(ball->velocity()[axis]), std::abs(launch[axis]), 2e-3f);
                    ASSERT_LT(std::abs(position[axis]), reach[axis] + 0.02f);
                    // A changed sign marks a reflection. A component of zero gives a product of
                    // zero and so is never counted.
                    if (before[axis] * ball->velocity()[axis] >= 0) continue;
                    ++reflections;
                    // The turn must happen at the wall: the ball may be away from it by no more
                    // than the way of one step, plus a small slack. A bounce off thin air would
                    // fail here.
                    ASSERT_GT(std::abs(position[axis]), reach[axis] - speed * stepSeconds - 0.01f);
                }
            }
            const auto hits =
                std::ranges::count_if(news(), [](const std::string& line) { return line.starts_with("ball hits"); });
            // In a corner both signs may turn, and that takes two contacts, so the two counts
            // still agree.
            EXPECT_EQ(hits, reflections);
            // At speed 3 the ball covers 30 units in ten seconds, and the longest way between two
            // walls is 7.4, so a ball that never bounces is a failure.
            EXPECT_GE(reflections, 3);
            ball->object()->destroy();
        }
    }
}

TEST_F(PhysicsTest, AFlightRepeatsBitForBitWhateverCameBefore) {
    // Builds the whole scene, flies it and clears it again, so that both flights start from the
    // same calls.
    const auto fly = [this] {
        addFrame();
        // Twelve walls stand on an oval and are turned by different angles. Every bounce off them
        // magnifies a tiny difference, so 4000 steps bring it to light.
        for (int i = 0; i < 12; ++i)
            addWall("wall", direction(i * 30.0f) * Vec2(1.4f, 3), {0.5f, 0.1f})->object()->setAngle(i * 47.0f);
        const Ref<Body> ball = addBall({0, 0}, {7, 5});
        const Ref<Body> other = addBall({0, 1}, {-3, 6});
        std::vector<Vec3> path;
        for (int step = 0; step < 4000; ++step) {
            runSteps(1);
            path.push_back(ball->object()->position() + other->object()->position());
        }
        scene().root()->destroyChildren();
        return path;
    };

    const std::vector<Vec3> first = fly();
    // Fills the world with other bodies and removes them, so the second flight begins after a
    // different past.
    for (int i = 0; i < 37; ++i) addBall(direction(i * 10.0f) * 3.0f, direction(i * 23.0f));
    runFrames(50);
    scene().root()->destroyChildren();
    // Compared without tolerance, since a single differing bit is already a failure.
    EXPECT_TRUE(first == fly());
}

TEST_F(PhysicsTest, TheObstacleHearsFirstAndMayChangeAnything) {
    const Ref<Body> ball = addBall({0, 0}, {5, 0});
    const Ref<Collider> wall = addWall("wall", {1, 0}, {0.1f, 1});
    wall->object()->add<Witness>(&journal)->onHit = [&] {
        // The bounce is already worked out when the hook runs: the ball came with 5 and now has
        // -5. Making the wall a trigger does not take that bounce back.
        EXPECT_FLOAT_EQ(ball->velocity().x, -5);
        wall->setTrigger(true);
    };
    const Ref<Collider> brittle = addWall("brittle", {-1, 0}, {0.1f, 1});
    // The object destroys itself inside its own callback, and the ball must still bounce off it.
    brittle->object()->add<Witness>(&journal)->onHit = [&] { brittle->object()->destroy(); };

    runFrames(12);
    ASSERT_GE(journal.size(), 2u);
    // Only the first two lines are compared, as the ball goes on to meet the other wall later.
    EXPECT_THAT(Journal(journal.begin(), journal.begin() + 2), ElementsAre("wall hits ball", "ball hits wall"));
    runFrames(60);
    // A Ref to something destroyed tests as false.
    EXPECT_FALSE(brittle);
    // The ball went left, bounced off the brittle wall and came back through the first one, which
    // as a trigger no longer stops it.
    EXPECT_GT(ball->object()->position().x, 1.5f);
}

TEST_F(PhysicsTest, AContactSwitchedOffAsItBeginsStillEndsAfterItsBegin) {
    // Two walls that the ball meets in the same step; the first switches the second off before it is told.
    const Ref<Body> ball = addBall({0, 0}, {5, 0});
    // Both walls have their face at x = 0.9 and lie evenly about the ball's height, so the ball
    // reaches them together.
    const Ref<Collider> upper = addWall("upper", {1, 0.1f}, {0.1f, 0.5f});
    const Ref<Collider> lower = addWall("lower", {1, -0.1f}, {0.1f, 0.5f});
    upper->object()->add<Witness>(&journal)->onHit = [&] { lower->setEnabled(false); };
    lower->object()->add<Witness>(&journal);
    runFrames(12);
    // "lower" is already switched off when its turn comes, yet it is told of the beginning and
    // then of the end, so nobody hears an end without a beginning.
    EXPECT_THAT(news(), ElementsAre("upper hits ball", "ball hits upper", "lower hits ball", "ball hits lower",
                                    "lower parts from ball", "ball parts from lower", "upper parts from ball",
                                    "ball parts from upper"));

    // A wall that switches the ball off as they meet.
    ball->object()->destroy();
    // Throws away the lines written up to here, so the next check sees only the second ball.
    news();
    const Ref<Body> next = addBall({0, 0}, {5, 0});
    // Replaces the earlier hook. The lower wall is still switched off, so this ball meets the
    // upper one alone.
    upper->object()->get<Witness>()->onHit = [&] { next->get<Collider>()->setEnabled(false); };
    runFrames(12);
    EXPECT_THAT(news(),
                ElementsAre("upper hits ball", "ball hits upper", "upper parts from ball", "ball parts from upper"));
}

TEST_F(PhysicsTest, ResizingOrOtherShapesComingAndGoingIsNoNewContact) {
    // The floor's top is at -0.295 + 0.1 = -0.195 and the ball's lowest point at -0.2, so they
    // touch from the start.
    const Ref<Collider> floor = addWall("floor", {0, -0.295f}, {1, 0.1f});
    const Ref<Body> ball = addBall({0, 0}, {0, 0});
    ball->setGravityScale(1);
    ball->get<Collider>()->restitution = 0;
    for (int i = 0; i < 30; ++i) {
        // The half width grows from 1 to 3.9 under the resting ball while six far walls come up,
        // and the contact must neither end nor begin again.
        floor->object()->setLocalScale(Vec2(1 + i * 0.1f, 0.1f));
        if (i % 5 == 0) addWall("far", {9, i}, {1, 1});
        runFrames(1);
    }
    EXPECT_THAT(news(), ElementsAre("ball hits floor"));

    floor->setEnabled(false);
    // The end is told as soon as the floor is switched off, without a step; the new beginning
    // below needs one.
    EXPECT_THAT(news(), ElementsAre("ball parts from floor"));
    floor->setEnabled(true);
    runSteps(1);
    EXPECT_THAT(news(), ElementsAre("ball hits floor"));
}

TEST_F(PhysicsTest, TriggersMeetTriggersAndIgnoredOrEmptyShapesMeetNothing) {
    const Ref<Body> ball = addBall({0, 0}, {6, 0});
    const Ref<Object> center = ball->object()->addChild("center");
    // A small trigger inside the ball. The ball's edge reaches the zone first and leaves it last,
    // so the lines nest. Ball and centre never report each other.
    center->add<CircleCollider>(0.1f)->setTrigger(true);
    center->add<Witness>(&journal);
    addWall("zone", {1, 0}, {0.1f, 1})->setTrigger(true);
    // With a width of zero this wall is an empty shape, and the ball must pass it.
    addWall("flat", {2, 0}, {0, 1});
    // This wall spans the heights 0.1 to 0.2, where only the ball's edge would touch it. Ignoring
    // that one collider is enough, since the small centre passes below.
    addWall("ghost", {3, 0.15f}, {0.1f, 0.05f})->setIgnoring(ball->get<Collider>(), true);

    runFrames(60);
    EXPECT_THAT(news(),
                ElementsAre("ball enters zone", "center enters zone", "center leaves zone", "ball leaves zone"));
    EXPECT_EQ(ball->velocity(), Vec2(6, 0));
}

TEST_F(PhysicsTest, AForceLastsOneStepAndSurvivesMovesAndSwitches) {
    const Ref<Object> carrier = addObject("carrier");
    const Ref<Body> ball = addBall({0, 0}, {0, 0});
    ball->object()->setParent(carrier);
    ball->setMass(2);
    // Puts the body into the world first, so the changes below meet one that already exists.
    runSteps(1);

    // 2000 on a mass of 2 accelerates by 1000, and a single step of 1/200 second makes that a
    // speed of 5. Twenty steps at 5 then cover 0.5. A force lost to the move or the switch would
    // leave the ball at rest.
    ball->addForce({2000, 0});
    carrier->setPosition(Vec2(0, 3));
    ball->get<Collider>()->setEnabled(false);
    runSteps(20);
    EXPECT_FLOAT_EQ(ball->velocity().x, 5);
    EXPECT_NEAR(ball->object()->position().x, 0.5f, 1e-4);
    EXPECT_EQ(ball->object()->position().y, 3);
}

TEST_F(PhysicsTest, AWallMovedByPosePushesWithoutAKick) {
    const Ref<Collider> wall = addWall("wall", {-1, 0}, {0.1f, 1});
    const Ref<Body> ball = addBall({0, 0}, {-1, 0});
    for (int i = 1; i <= 60; ++i) {
        // Ends at x = 2 and so drives through the ball's place.
        wall->object()->setPosition(Vec2(-1 + i * 0.05f, 0));
        runFrames(1);
    }
    // The ball keeps the plain mirror of its own speed, 1 after -1, although it was pushed along
    // past x = 2. The wall's movement changes where it is, not how fast it flies.
    EXPECT_NEAR(ball->velocity().x, 1, 1e-3);
    EXPECT_GT(ball->object()->position().x, 2);
}

TEST_F(PhysicsTest, AWallTurnedByPoseMeetsTheBallWhereItIsDrawn) {
    static constexpr Vec3 end{0.3f, 0.5f, 0};
    static constexpr float endAngle = 50;
    // Whether the wall turned its way to its pose or was put there, the ball leaves it the same way.
    const auto bounce = [this](float mirror, bool turned) {
        const Ref<Object> parent = addObject("parent");
        parent->setLocalScale(Vec2(mirror, 1));
        const Ref<Object> wall = addWall("wall", {}, {0.8f, 0.05f})->object();
        wall->setParent(parent, Keep::LocalPose);
        // Made first, so that the world is not made anew once the wall moves.
        const Ref<Body> ball = addBall({0.4f * mirror, 2}, {0, 0});
        // A turned wall passes through 31 poses; a placed one gets only the last. Both end at the
        // same position and angle.
        for (int frame = turned ? 0 : 30; frame <= 30; ++frame) {
            wall->setLocalPosition(end * (frame / 30.0f));
            wall->setLocalAngle(endAngle * frame / 30);
            runFrames(1);
        }
        // The ball starts to fall only once the wall stands still, so just the final pose can make
        // a difference.
        ball->setVelocity({0, -4});
        runFrames(45);
        const Vec2 velocity = ball->velocity();
        const Vec2 position = ball->object()->position();
        scene().root()->destroyChildren();
        return std::pair(velocity, position);
    };
    for (const float mirror : {1.0f, -1.0f}) {
        SCOPED_TRACE(mirror);
        const auto [placedVelocity, placedAt] = bounce(mirror, false);
        // Without this check, two runs in which the ball missed the wall would agree as well.
        EXPECT_GT(std::abs(placedVelocity.x), 1) << "the ball glanced off the slope";
        const auto [turnedVelocity, turnedAt] = bounce(mirror, true);
        EXPECT_NEAR(glm::distance(turnedVelocity, placedVelocity), 0, 1e-3f);
        EXPECT_NEAR(glm::distance(turnedAt, placedAt), 0, 1e-3f);
    }
    EXPECT_THAT(news(), testing::Contains("ball hits wall"));
}

TEST_F(PhysicsTest, QueriesSeePosesWithoutAStep) {
    const Ref<Collider> far = addWall("far", {0, 0}, {1, 1});
    const Ref<Collider> near = addWall("near", {5, 0}, {2, 0.1f});
    near->setTrigger(true);
    // No step runs in this test, so each answer has to come from the poses as just set.
    near->object()->setPosition(Vec3(0, 0, -1));
    near->object()->setAngle(90);

    // Sorted by depth, with the smaller z first.
    EXPECT_THAT(physics().collidersAt({0, 0.5f}), ElementsAre(near, far));
    // The near wall reached to x = 2 before it was turned by 90 degrees and now reaches only to
    // 0.1; the far one ends at 1.
    EXPECT_THAT(physics().collidersAt({1.5f, 0}), IsEmpty());
    EXPECT_EQ(near->nearestPoint({3, 3}), Vec2(0.1f, 2));

    // The direction has a length of 2, yet distances are in world units: the ray meets the far
    // wall's face after 2 and the near one's at -0.1 after 2.9. Hits come sorted by distance,
    // triggers included.
    const std::vector<RayHit> hits = physics().castRay({-3, 0}, {2, 0}, 10);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, far);
    EXPECT_FLOAT_EQ(hits[1].distance, 2.9f);
    EXPECT_EQ(hits[1].normal, Vec2(-1, 0));
}

TEST_F(PhysicsTest, AnEllipseStretchesAndMirrorsWithItsObject) {
    const Ref<Object> wall = addObject("ellipse", {1, 0});
    const Ref<Collider> ellipse = wall->add<EllipseCollider>();
    for (const float flip : {1.0f, -1.0f}) {
        wall->setLocalScale(Vec2(2 * flip, 0.5f));
        EXPECT_TRUE(ellipse->contains({2.9f, 0}));
        // Inside the box around the ellipse but outside its curve: (1.5 / 2)² + (0.4 / 0.5)² is
        // about 1.2.
        EXPECT_FALSE(ellipse->contains({2.5f, 0.4f}));
        EXPECT_NEAR(ellipse->nearestPoint({1, 3}).y, 0.5f, 1e-3f);
        const auto hits = physics().castRay({1, -3}, {0, 1}, 10);
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_NEAR(hits[0].distance, 2.5f, 1e-3f);
    }
}

} // namespace
} // namespace pinvale::test
