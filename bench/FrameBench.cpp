/*
 * Times a frame of one scene built in three ways, and separately the generation of a classic room.
 * The layout, the ball's start and its speed come from shared constants, so the three scenes
 * agree. Only the loop over the state is timed, not the building before it. The two bare versions
 * keep their own counts of frames and steps, to run as many physics steps as each frame is due.
 */
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "drive/Driver.h"
#include "platform/Platform.h"
#include "platform/core/Random.h"
#include "play/ClassicRoom.h"
#include "support/TempFolder.h"

// One undrawn frame of sixty turning walls and a ball, in the engine and in bare Box2D, whose walls are either turned
// by pose once a frame or moved by Box2D itself in every step.
namespace pinvale {
namespace {

constexpr int wallCount = 60;
// Added in the engine's scene alone, so its time includes whatever hidden objects cost a frame.
constexpr int hiddenCount = 5000;
constexpr float turnPerFrame = 1.5f;
constexpr float ballRadius = 0.2f;
constexpr Vec2 ballStart{0, -3.5f};
constexpr Vec2 ballVelocity{5, 6};
constexpr Vec2 wallHalfSize{0.12f, 0.04f};

struct Box {
    Vec2 center;
    Vec2 halfSize;
};
// The bars overlap at the corners and leave no gap: the side walls reach out to 2 + 0.1 = 2.1, the
// half width of the top and bottom.
constexpr Box frame[] = {
    {{-2, 0}, {0.1f, 4.1f}}, {{2, 0}, {0.1f, 4.1f}}, {{0, -4}, {2.1f, 0.1f}}, {{0, 4}, {2.1f, 0.1f}}};

// Five to a row, filled upward. Index 7 is column 2 of row 1, at (0, -2.35); index 59, the last
// visible wall, is at (1.4, 3.15).
Box turningWall(int index) {
    return {Vec2(-1.4f, -2.9f) + Vec2(index % 5, index / 5) * Vec2(0.7f, 0.55f), wallHalfSize};
}

// Turns by 1.5 degrees a frame, a full turn in 240 frames.
struct Turner : Component {
    void onFrame() override { object()->setLocalAngle(object()->localAngle() + turnPerFrame); }
};

// The size is given by the scale alone; the sprite and the collider are added without one.
Ref<Object> addBox(Ref<Object> parent, const Box& box) {
    const auto wall = parent->addChild("wall", Vec3(box.center, 0));
    wall->setLocalScale(box.halfSize);
    wall->add<Sprite>();
    wall->add<BoxCollider>();
    return wall;
}

void engineFrame(benchmark::State& state) {
    const test::TempFolder folder;
    drive::Driver driver({.engine = {.dataFolder = folder.path()}});
    driver.launch();

    const auto root = scene().root();
    for (const Box& box : frame) addBox(root, box);
    for (int i = 0; i < wallCount; ++i) addBox(root, turningWall(i))->add<Turner>();
    const auto hidden = root->addChild("hidden");
    hidden->hide();
    for (int i = 0; i < hiddenCount; ++i) addBox(hidden, turningWall(i))->add<Turner>();

    const auto ball = root->addChild("ball", Vec3(ballStart, 0));
    const auto collider = ball->add<CircleCollider>(ballRadius);
    // Without friction, gravity or loss at a bounce the ball keeps moving, so that late frames
    // have as much to do as early ones.
    collider->friction = 0;
    collider->restitution = 1;
    ball->add<Body>(BodySettings{.gravityScale = 0, .fixedRotation = true, .bullet = true})->setVelocity(ballVelocity);

    for (auto _ : state) driver.frames();
}
BENCHMARK(engineFrame)->Name("Frame/Engine")->Unit(benchmark::kMicrosecond);

// The body is static, the type that a definition starts with; bareMovingFrame changes it
// afterwards.
b2Body* addBox(b2World& world, const Box& box) {
    b2BodyDef definition;
    definition.position = {box.center.x, box.center.y};
    b2PolygonShape shape;
    shape.SetAsBox(box.halfSize.x, box.halfSize.y);
    b2Body* body = world.CreateBody(&definition);
    body->CreateFixture(&shape, 0);
    return body;
}

void addBall(b2World& world) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = {ballStart.x, ballStart.y};
    definition.linearVelocity = {ballVelocity.x, ballVelocity.y};
    definition.bullet = definition.fixedRotation = true;
    b2CircleShape shape;
    shape.m_radius = ballRadius;
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = fixture.restitution = 1;
    // Box2D takes the bounce out of impacts slower than the threshold; at 0 the slow ones rebound
    // too.
    fixture.friction = fixture.restitutionThreshold = 0;
    world.CreateBody(&definition)->CreateFixture(&fixture);
}

void bareFrame(benchmark::State& state) {
    b2World world({0, 0});
    // Sleeping bodies are left out of a step, which would make the measured work shrink.
    world.SetAllowSleeping(false);
    for (const Box& box : frame) addBox(world, box);
    std::vector<b2Body*> walls;
    for (int i = 0; i < wallCount; ++i) walls.push_back(addBox(world, turningWall(i)));
    addBall(world);

    std::int64_t frames = 0;
    std::int64_t steps = 0;
    for (auto _ : state) {
        // The steps due are worked out from the total of frames, so rounding never adds up. With
        // 50 steps to 60 frames, say, the first frame runs none, the second one, and 60 frames
        // exactly 50. The 8 and 3 are Box2D's velocity and position iterations.
        for (++frames; steps < frames * stepsPerSecond / framesPerSecond; ++steps) world.Step(stepSeconds, 8, 3);
        // Derived from the frame count, not summed up, so no error builds up: frame 100 gives 150
        // degrees.
        const float angle = toRadians(wrapDegrees(turnPerFrame * static_cast<float>(frames)));
        for (b2Body* wall : walls) wall->SetTransform(wall->GetPosition(), angle);
    }
}
BENCHMARK(bareFrame)->Name("Frame/Box2D")->Unit(benchmark::kMicrosecond);

/// The walls are kinematic bodies that Box2D moves itself, to and fro as walls on paths go, in every step.
void bareMovingFrame(benchmark::State& state) {
    constexpr float wallSpeed = 0.4f; // Units a second.
    constexpr float wallTurn = 90;    // Degrees a second.
    constexpr int framesEachWay = framesPerSecond / 2;

    b2World world({0, 0});
    world.SetAllowSleeping(false);
    for (const Box& box : frame) addBox(world, box);
    std::vector<b2Body*> walls;
    for (int i = 0; i < wallCount; ++i) {
        b2Body* wall = addBox(world, turningWall(i));
        // Static bodies ignore velocities. Kinematic ones follow them and are not pushed by the
        // ball.
        wall->SetType(b2_kinematicBody);
        walls.push_back(wall);
    }
    addBall(world);

    std::int64_t frames = 0;
    std::int64_t steps = 0;
    for (auto _ : state) {
        // Uses the count before the increment, while the steps below use the one after it. At 60
        // frames a second, frames 0 to 29 go one way and 30 to 59 back, about 0.2 units and 45
        // degrees each way, so the walls stay near their places.
        const float way = frames++ / framesEachWay % 2 == 0 ? 1 : -1;
        for (b2Body* wall : walls) {
            wall->SetLinearVelocity({way * wallSpeed, way * wallSpeed});
            wall->SetAngularVelocity(way * toRadians(wallTurn));
        }
        for (; steps < frames * stepsPerSecond / framesPerSecond; ++steps) world.Step(stepSeconds, 8, 3);
    }
}
BENCHMARK(bareMovingFrame)->Name("Frame/Box2DMoving")->Unit(benchmark::kMicrosecond);

/// At this many bounces nearly every attempt is rejected, so all of them run.
void classicRoom(benchmark::State& state) {
    // The fixed seed makes every run begin with the same draws.
    Random random(1);
    for (auto _ : state) benchmark::DoNotOptimize(generateRoom(static_cast<int>(state.range(0)), random));
}
BENCHMARK(classicRoom)->Name("ClassicRoom")->Arg(40)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pinvale
