/*
 * Plays small levels built from obstacles and checks what these do to the ball, to other moving
 * things and to a later restart. The table `cases` pairs a list of objects with a function that
 * shoots, presses or waits and then tests the result. One parameterized test runs that function
 * twice on the same level and compares text snapshots, made by stateOf, taken after each restart.
 * An id in these checks is the object's index in the list the level was made from. The tests after
 * the table cover hand-turned walls, drift, skins and longer chains of obstacles.
 */
#include "ObstacleFixture.h"
#include "play/obstacles/ballStop.h"
#include "play/obstacles/rotatingBehaviour.h"
#include "shell/GameModeChanger.h"

namespace pinvale::test {
namespace {

using enum ObjectKind;
using enum Outcome;
using Game = ObstacleFixture;
constexpr float up = Game::up;

/// Everything that is seen or collides, at and below `object`.
std::string stateOf(const Object& object) {
    // An inactive object gives no text, so one that a restart fails to bring back shortens the
    // snapshot. The early return leaves out the children too, as it does below an object with a
    // rotatingBehaviour.
    if (!object.isActive() || object.get<rotatingBehaviour>()) return {};
    // Steps of 0.0001 hide float noise from moving a thing away and back: 0.30001 and 0.3 both
    // become 3000.
    const auto rounded = [](float value) { return std::lround(value * 1e4f); };
    const Vec2 place = object.localPosition(), scale = object.localScale();
    std::string state = fmt::format("{} at {} {} angle {} scale {} {}", object.name, rounded(place.x), rounded(place.y),
                                    rounded(object.localAngle()), rounded(scale.x), rounded(scale.y));
    for (const auto& part : object.components()) {
        const Ref<Component> ref = part.get();
        if (const auto collider = ref.as<Collider>()) {
            state += !collider->isEnabled() ? " off" : collider->isTrigger() ? " trigger" : " solid";
        } else if (const auto sprite = ref.as<Sprite>()) {
            // A disabled sprite counts as alpha 0, because it looks the same as a fully
            // transparent one.
            state += fmt::format(" alpha {}", sprite->isEnabled() ? sprite->color.a : 0);
        } else if (const auto body = ref.as<Body>()) {
            // Speed and spin go in unrounded, so a body still creeping after a restart shows up as
            // a difference.
            state += fmt::format(" motion {} {} {}", glm::length(body->velocity()), body->angularVelocity(),
                                 body->settings().gravityScale);
        }
    }
    state += '\n';
    for (const Ref<Object>& child : object.children()) state += stateOf(*child);
    return state;
}

float alphaOf(int id) {
    return Game::placed(id).get<Sprite>()->color.a;
}

/// Shoots straight up, and gives the velocity with which the ball leaves its first bounce.
Vec2 rebound(Game& game) {
    game.shoot(up);
    // The second recorded point marks the first hit. Reading the velocity as soon as it appears
    // leaves no time for another hit to change it.
    game.until([] { return Game::play().collisionPoints.size() > 1; });
    return Game::play().Ball->velocity();
}

void bouncesStraightBack(Game& game) {
    EXPECT_NEAR(angleOf(rebound(game)), -90, 0.5f);
    // The count must be exactly 1, so that one contact is not counted twice.
    EXPECT_EQ(Game::play().BounceCount, 1);
}

void solves(Game& game) {
    game.shoot(up);
    EXPECT_EQ(game.outcome(), Solved);
}

void fails(Game& game) {
    game.shoot(up);
    EXPECT_EQ(game.outcome(), Failed);
}

// One row of the table: what to place, the bounces the level is made with, and the play that shows
// the objects at work. The name becomes part of a test name, so it must be unique and consist of
// letters, digits or underscores.
struct Case {
    const char* name;
    Game::Objects objects;
    int bounces;
    // A plain function pointer, so the lambdas in the table cannot capture anything. They run
    // twice on one level and must not count on being the first.
    void (*doesItsWork)(Game&);
};

const Case cases[] = {
    {"Wall", {{Wall}}, 9, bouncesStraightBack},
    {"Peg", {{Peg, {0.001f, 0}}}, 9, bouncesStraightBack},
    {"Paddle", {{Paddle}}, 9, bouncesStraightBack},
    {"Cross", {{Cross}}, 9, bouncesStraightBack},
    {"Triangle", {{Triangle}}, 9, bouncesStraightBack},
    {"RoundWall", {{RoundWall, {0.35f, 0}}}, 9, [](Game& game) { EXPECT_NEAR(angleOf(rebound(game)), -150, 2); }},
    // The ball meets it where its normal points 20 degrees to the left of straight down.
    {"Ellipse",
     {{Ellipse, {0.444f, 0}}},
     9,
     [](Game& game) {
         // A ball heading d leaves a surface with normal n at 2n + 180 - d. Here n is -110 and d
         // is 90, which gives -220 + 180 - 90 = -130. For the round wall above, n is -120 and the
         // result is -150.
         EXPECT_NEAR(angleOf(rebound(game)), -130, 2.5f);
         // Two more frames near the curved edge would reveal a contact that is counted again.
         game.frames(2);
         EXPECT_EQ(Game::play().BounceCount, 1);
     }},
    {"NeutralWall",
     {{NeutralWall}},
     9,
     [](Game& game) {
         EXPECT_LT(rebound(game).y, 0);
         // The ball has turned back, but this wall's hit must not count as a bounce.
         EXPECT_EQ(Game::play().BounceCount, 0);
     }},
    {"Laser",
     {{Laser}},
     9,
     [](Game& game) {
         fails(game);
         // The ball ends below the laser's centre, so it was lost on reaching the laser and not
         // somewhere beyond.
         EXPECT_LT(Game::ballPosition().y, 0);
     }},
    {"DisappearingWall",
     {{DisappearingWall}},
     2,
     [](Game& game) {
         // The ball bounces off the wall and then off the floor, which makes the two bounces of
         // this level, and then flies through the place where the wall was.
         solves(game);
         EXPECT_EQ(alphaOf(0), 0);
     }},
    {"AppearingWall",
     {{AppearingWall}},
     0,
     [](Game& game) {
         solves(game);
         // The ball got through while the wall let it pass; only after that may the wall be solid
         // and fully visible.
         EXPECT_FALSE(Game::placed(0).get<Collider>()->isTrigger());
         EXPECT_EQ(alphaOf(0), 1);
     }},
    // Off the solid half, off the floor, through the first half and off the second.
    {"SwitchingPair",
     {{SwitchingWall}, {SwitchingGhost, {0, 2}}},
     9,
     [](Game& game) {
         game.shoot(up);
         game.until([] { return Game::play().BounceCount == 2; });
         // After two bounces the halves have swapped: the first is the fainter one now.
         EXPECT_LT(alphaOf(0), alphaOf(1));
         game.until([] { return Game::play().BounceCount == 3; });
         // Turning back near 1.6 shows that the third bounce came from the half at height 2 and
         // not from the one at 0.
         EXPECT_NEAR(Game::ballPosition().y, 1.6f, 0.15f);
     }},
    {"AdditionBlock",
     {{AdditionBlock}},
     0,
     [](Game& game) {
         EXPECT_LT(rebound(game).y, 0);
         EXPECT_EQ(Game::play().BounceIndex, 0);
         EXPECT_FALSE(Game::play().ballFixedPoint) << "the exit was open, yet the hit is no bounce too many";
     }},
    {"MinimizersHalveOnceEach",
     {{Minimizer}, {Minimizer, {0, 2}}},
     0,
     [](Game& game) {
         game.shoot(up, 0.3f);
         EXPECT_EQ(game.outcome(), Solved);
         // Two halvings make a quarter. A minimizer that worked again on the ball still inside it
         // would leave an eighth or less.
         EXPECT_FLOAT_EQ(Game::launcher().Ball->localScale().x, BallLouncher::ballScale / 4);
         EXPECT_FLOAT_EQ(Game::play().trail_->startWidth, Game::launcher().trailWidths.x / 4);
     }},
    {"Mirror",
     {{Mirror, {0.6f, 0}}},
     9,
     [](Game& game) {
         game.shoot(75);
         game.until([] { return Game::ballPosition().y > 0.8f; });
         // The mirror reverses the sideways part of the motion and keeps the upward part: 180 - 75
         // = 105.
         EXPECT_NEAR(angleOf(Game::play().Ball->velocity()), 105, 0.5f);
         EXPECT_EQ(Game::play().BounceCount, 0);
     }},
    // In by the right of the first one's middle, as the ball sees it, and out by the same hand.
    {"Portals",
     {{Portal, {-0.2f, 0}, 180}, {SecondPortal, {-1.5f, 2}, 270}},
     9,
     [](Game& game) {
         game.shoot(up);
         game.until([] { return Game::ballPosition().y > 1; });
         // The ball flies along x = 0, which is 0.2 to the right of the first portal's middle. It
         // comes out heading right, where its right hand points down, so it travels at 2 - 0.2 =
         // 1.8.
         EXPECT_NEAR(Game::ballPosition().y, 1.8f, 0.01f);
         EXPECT_NEAR(Game::play().Ball->velocity().x, 8, 0.05f);
         EXPECT_EQ(Game::play().BounceCount, 0);
         // One passage leaves one break among the recorded points, however long the ball overlaps
         // a portal.
         EXPECT_EQ(std::ranges::count(Game::play().collisionPoints, Movement2::pathBreak), 1);
     }},
    {"PortalFromBehind", {{Portal}, {SecondPortal, {1, 3}}}, 9, bouncesStraightBack},
    {"TwinPortal", {{TwinPortal, {0, 0}, 180}, {Wall, {0, 0.6f}}}, 0, solves},
    {"ShutDoor", {{Key, {1.5f, 0}}, {Door, {0, 2}}}, 0, fails},
    {"KeyAndDoor",
     {{Key}, {Door, {0, 2}}},
     0,
     [](Game& game) {
         // The key lies in the ball's way here. In the case above it lies at x = 1.5, so the ball
         // misses it and the door ends the shot.
         solves(game);
         EXPECT_EQ(Game::placed(1).find("laser")->localScale().x, 0);
         EXPECT_FALSE(Game::placed(0).get<Sprite>()->isEnabled());
     }},
    {"StopSpots",
     {{.kind = StopSpot, .scale = Vec2(1.5f)}, {StopSpot, {0, 2}}},
     0,
     [](Game& game) {
         game.shoot(up);
         // A stop ends the shot without deciding the level, hence Waiting. A failed ASSERT leaves
         // only this lambda; the calling test still goes on to its restart check.
         ASSERT_EQ(game.outcome(), Waiting);
         // The ball is set exactly on the spot's place, so no tolerance is needed.
         EXPECT_EQ(Game::ballPosition(), Game::placeOf(0));
         EXPECT_NEAR(Game::launcher().Tolerance, 0.85f, 0.01f);
         game.shoot(up);
         ASSERT_EQ(game.outcome(), Waiting);
         EXPECT_TRUE(Game::placed(0).getBelow<Collider>()->isEnabled()) << "the first is free again";
         solves(game);
     }},
    {"Lever",
     {{Lever, {-0.8f, 0}}},
     9,
     [](Game& game) {
         const Vec2 pivot = Game::placeOf(0);
         rebound(game);
         game.frames(10);
         // The ball pushes up the arm to the right of the pivot, which turns the lever
         // counterclockwise, so the signed turn must be positive.
         EXPECT_GT(shortestTurn(0, Game::placed(0).angle()), 15);
         EXPECT_EQ(Game::placeOf(0), pivot);
     }},
    {"SlidingWall",
     {{SlidingWall, {0, 2}}, {Laser}},
     9,
     [](Game& game) {
         // The wall is seen on both sides before the shot, which shows that it slides while the
         // ball still waits.
         game.until([] { return Game::placeOf(0).x > 1; });
         game.until([] { return Game::placeOf(0).x < -1; });
         fails(game);
         const Vec2 stopped = Game::placeOf(0);
         // The end of the shot stops the wall as well: five more frames must not move it.
         game.frames(5);
         EXPECT_EQ(Game::placeOf(0), stopped);
     }},
    {"ActivationButton",
     {{ActivationButton, {1.4f, -2}}, {ActivationPiece, {0, 1}}},
     1,
     [](Game& game) {
         game.shoot(up, 0.5f);
         // The finger goes down after the shot has begun, and the piece at height 1 must be solid
         // by the time the ball arrives.
         game.pressAt({1.4f, -2});
         game.until([] { return Game::play().BounceCount == 1; });
         EXPECT_EQ(alphaOf(1), 1);
         game.release();
         game.wait(0.3f);
     }},
    {"DeactivationButton",
     {{DeactivationButton, {1.4f, -2}}, {DeactivationPiece, {0, 1}}},
     0,
     [](Game& game) {
         game.shoot(up, 0.5f);
         game.pressAt({1.4f, -2});
         // The level has no bounce to give, so a solve with the finger still down shows that the
         // piece let the ball through.
         EXPECT_EQ(game.outcome(), Solved);
         game.release();
         game.wait(0.3f);
     }},
    {"SwingingBall",
     {{SwingingBall}, {DisappearingWall, {0, 1.5f}}},
     9,
     [](Game& game) {
         game.pressAt({0, -0.6f});
         game.dragTo({0, -3});
         game.frames();
         const Body& ball = *Game::placed(0).getBelow<Body>();
         // The finger goes to -3 but the ball stays at -1, because the pull is limited. The speed
         // checked below is therefore that of a full pull.
         EXPECT_NEAR(ball.object()->position().y, -1, 0.01f);
         game.release();
         game.frames();
         EXPECT_NEAR(ball.velocity().y, 11.8f, 0.2f);
         game.until([] { return alphaOf(1) == 0; });
         // The swinging ball did clear the wall, but its hits are not bounces of the played ball.
         EXPECT_EQ(Game::play().BounceCount, 0);
     }},
    {"LooseBallAndGravityButton",
     {{LooseBall, {1.2f, 0}}, {GravityButton, {-1.4f, 0}}},
     9,
     [](Game& game) {
         const Object& ball = *Game::placed(0).find("SpiderColider");
         // The loose ball falls without a shot. One tap then has to turn gravity over and carry it
         // from below -3 to above 3.
         game.until([&] { return ball.position().y < -3; });
         game.tapAt({-1.4f, 0});
         game.until([&] { return ball.position().y > 3; });
     }},
    {"Snowball",
     {{Snowball, {1, 0}}, {AdditionBlock, {1, 2}}},
     1,
     [](Game& game) {
         game.fling({1, 0}, {1, -2});
         // Pulled down, the snowball flies up against the block at height 2. That hit raises
         // BounceIndex from the level's 1 to 2, and the snowball must outlast it before it
         // vanishes.
         game.until([] { return Game::play().BounceIndex == 2; });
         EXPECT_TRUE(Game::placed(0).isActive());
         game.until([] { return !Game::placed(0).isActive(); });
     }},
    {"WaitingBallsTouchNothing",
     {{Snowball, {1, 0}}, {SwingingBall, {1, 0.6f}}, {Key, {1, 0}}, {Door, {0, 2}}},
     0,
     [](Game& game) {
         // The snowball lies on the key and the swinging ball is close by. If either took the key
         // during this wait, the door would open and the shot would no longer fail.
         game.wait(0.5f);
         fails(game);
     }},
    {"PointPath",
     {{.kind = Peg, .pointPath = PointPath{.points = {{-1, 2}, {1, 2}}}}},
     9,
     [](Game& game) {
         game.until([] { return Game::placeOf(0).x > 0.9f; });
         game.until([] { return Game::placeOf(0).x < 0; });
     }},
    {"KeyframesInAGroup",
     {{.kind = Group,
       .motion = Motion{.keyframes = {{{0, 0}}, {.position = {0, 2}, .start = StartMode::OnHit}}},
       .links = {1}},
      {.kind = Wall, .motion = Motion{.keyframes = {{{0, 0}}, {{0.3f, 0}, 20, {0.6f, 2}}}}}},
     9,
     [](Game& game) {
         game.wait(0.3f);
         // The group's second keyframe waits for a hit, so until then only the wall's own path
         // moves it, sideways at height 0.
         EXPECT_NEAR(Game::placeOf(1).y, 0, 0.01f);
         rebound(game);
         // The ball strikes the wall and not the group, yet the group must take this as its own
         // hit and lift the wall.
         game.until([] { return Game::placeOf(1).y > 1.5f; });
     }},

    // What lacks its partner is left out of play.
    {"LonePortal", {{Portal, {0, 0}, 180}}, 9, bouncesStraightBack},
    {"LoneSwitchingWall",
     {{SwitchingWall}},
     9,
     [](Game& game) {
         bouncesStraightBack(game);
         // With no other half to switch with, the wall stays solid even after a hit.
         EXPECT_FALSE(Game::placed(0).get<Collider>()->isTrigger());
     }},
    {"KeyWithoutADoor",
     {{Key}},
     0,
     [](Game& game) {
         solves(game);
         EXPECT_TRUE(Game::placed(0).get<Sprite>()->isEnabled());
     }},
};

class EachKind : public ObstacleFixture, public ::testing::WithParamInterface<const Case*> {};

TEST_P(EachKind, DoesItsWorkAndARestartPutsItBack) {
    const auto restart = [] {
        play().Restart();
        // The ball belongs to the launcher and gravity to the physics, so neither is part of the
        // holder's text and both are added here.
        return stateOf(*holder()) + stateOf(*launcher().Ball) + fmt::format("gravity {}", physics().gravity.y);
    };
    playWith(GetParam()->objects, GetParam()->bounces);
    wait(0.3f); // A loose ball pops into view.
    // The yardstick comes from a restart too, so that like is compared with like and effects of
    // loading stay out of it.
    const std::string atTheStart = restart();
    // The second round finds leftovers that the snapshot cannot show, such as a flag that keeps an
    // obstacle from working again.
    for (const char* attempt : {"first attempt", "second attempt"}) {
        SCOPED_TRACE(attempt);
        frames();
        GetParam()->doesItsWork(*this);
        EXPECT_EQ(restart(), atTheStart);
    }
}

// The tests get pointers to the rows instead of copies; `cases` has static storage, so these stay
// valid for the whole run.
std::vector<const Case*> allCases() {
    std::vector<const Case*> all;
    for (const Case& each : cases) all.push_back(&each);
    return all;
}

INSTANTIATE_TEST_SUITE_P(Obstacles, EachKind, ::testing::ValuesIn(allCases()),
                         [](const auto& info) { return info.param->name; });

using ObstaclesTest = ObstacleFixture;

TEST_F(ObstaclesTest, AHandTurnedWallFollowsTheFingerWithinItsRange) {
    struct Turn {
        float start, range, finger, expected;
    };
    // A range of 0.25 allows about 46 degrees either way: from 90, a finger at 170 gets the wall
    // to 136 and one at 10 gets it to 44. The rows from 10 to 340 and from 350 to 20 cross zero,
    // where a plain subtraction would see a turn of 330 degrees instead of 30.
    const Turn turns[] = {
        {90, 0.25f, 120, 120}, {90, 0.25f, 170, 136}, {90, 0.25f, 10, 44}, {10, 0.25f, 340, 340},
        {350, 0.25f, 20, 20},  {90, 0, 150, 90},      {90, 1, 260, 260},
    };
    for (const Turn& turn : turns) {
        SCOPED_TRACE(fmt::format("from {} to {} with range {}", turn.start, turn.finger, turn.range));
        playWith({{.kind = TurnableWall, .rotation = turn.start, .detail = levelcode::unitToDigit(turn.range)}}, 9);
        const float indicator = placed(0).find("range")->angle();
        // Held by its far end, so that the finger's angle and the wall's are half a turn apart.
        fling(direction(turn.start) * -0.8f, direction(turn.finger) * -1.5f);
        play().Restart();
        // The angle is compared after the restart, because the turn is the player's setting and
        // has to outlast it.
        EXPECT_NEAR(shortestTurn(turn.expected, placed(0).angle()), 0, 1);
        // The range marker sits below the wall in the tree but must not turn with it.
        EXPECT_NEAR(shortestTurn(indicator, placed(0).find("range")->angle()), 0, 0.01f);
    }
}

TEST_F(ObstaclesTest, SpinnersTurnByThemselvesOnlyInOldCodes) {
    playWith({{Cross}}, 9);
    wait(0.5f);
    EXPECT_EQ(placed(0).angle(), 0);

    playWith({{Cross}}, 9, 0);
    // The restart puts the spin back to its beginning, so that exactly 30 frames of it are
    // measured, about 1.47 degrees each.
    play().Restart();
    frames(30);
    EXPECT_NEAR(placed(0).angle(), 44.1f, 0.1f);
}

TEST_F(ObstaclesTest, ANudgedSnowballKeepsItsPlace) {
    playWith({{Snowball, {1, 1}}}, 9);
    const Vec2 place = placeOf(0);
    const auto driftAfterNudge = [&] {
        placed(0).get<Body>()->setVelocity({-1, 0});
        frames(10);
        return glm::distance(placeOf(0), place);
    };
    EXPECT_LT(driftAfterNudge(), 0.03f) << "before the first press it is only stopped";
    // A throw and a restart take the snowball through its moving state; after that it must resist
    // a nudge as it did before.
    fling(place, {1, 0});
    play().Restart();
    EXPECT_LT(driftAfterNudge(), 0.03f);
}

TEST_F(ObstaclesTest, ASnowballWaitingInAMirrorLeavesItAlone) {
    playWith({{Mirror, {1, 0}}, {Snowball, {1, 0}}}, 9);
    frames(5);
    // A snowball lying in the mirror must neither make it the reflecting obstacle nor get its
    // collider switched off.
    EXPECT_FALSE(play().reflectingObstacle);
    EXPECT_TRUE(placed(0).get<BoxCollider>()->isEnabled());
}

TEST_F(ObstaclesTest, AWebVanishesWhileItHoldsTheBallAndIsBackAfterARestart) {
    playWith({{StopSpot}});
    GameModeChanger::instance->skin = 1;
    const Ref<ballStop> spot = placed(0).getBelow<ballStop>();
    shoot(up);
    ASSERT_EQ(outcome(), Waiting);
    EXPECT_FALSE(spot->object()->isActive());
    play().Restart();
    EXPECT_TRUE(spot->object()->isActive());
    EXPECT_EQ(spot->get<Sprite>()->picture, spot->webSprite);
    EXPECT_FLOAT_EQ(spot->get<Sprite>()->color.a, 230 / 255.0f);
}

TEST_F(ObstaclesTest, JourneyThrowASwingingBallTurnGravityOverAndThrowASnowball) {
    playWith({{SwingingBall}, {DisappearingWall, {0, 1.5f}}, {GravityButton, {-1.4f, -3}}, {Snowball, {1.4f, -2}}}, 9);
    play().Restart();
    const std::string atTheStart = stateOf(*holder());
    const Object& ball = *placed(0).find("SpiderColider");

    fling({0, -0.6f}, {0, -3});
    until([] { return alphaOf(1) == 0; });
    // The ball has to fall past -3 first, so that its later rise past 3 can only come from the tap
    // on the button.
    until([&] { return ball.position().y < -3; });
    tapAt({-1.4f, -3});
    until([&] { return ball.position().y > 3; });
    // Pulled up, the snowball flies down.
    fling({1.4f, -2}, {1.4f, -1});
    until([] { return !placed(3).isActive(); });

    play().Restart();
    EXPECT_EQ(stateOf(*holder()), atTheStart);
    // The snapshot of the holder says nothing about gravity, which the button turned over, so it
    // is checked separately.
    EXPECT_LT(physics().gravity.y, 0);
}

TEST_F(ObstaclesTest, JourneyThroughAPortalAndAKeyToAStopSpotAndOutByTheDoor) {
    playWith({{Portal, {0, -1}, 180},
              {SecondPortal, {-1.6f, 1}, 270},
              {Key, {-0.8f, 1}},
              {Door, {0, 3}},
              {StopSpot, {0, 1}}});
    // The ball enters the first portal at its middle and leaves the second heading right at height
    // 1, through the key at x = -0.8 and into the stop spot at 0. The second shot goes straight up
    // through the opened door.
    shoot(up);
    ASSERT_EQ(outcome(), Waiting);
    shoot(up);
    EXPECT_EQ(outcome(), Solved);
    play().Restart();
    EXPECT_TRUE(placed(2).get<Sprite>()->isEnabled());
    EXPECT_TRUE(placed(3).find("laser")->get<Collider>()->isEnabled());
}

TEST_F(ObstaclesTest, JourneySlideAWallAsideThenBankOffAHandTurnedOne) {
    playLevel({.bounces = 1,
               .exit = {ExitSide::Right, 1.4f},
               .ballHolder = {{0, -2.5f}},
               .objects = {{.kind = Wall,
                            .motion = Motion{.keyframes = {{{0, -1}, 0, {0.5f, 1}}, {{-1.4f, -1}, 0, {0.5f, 1}}}}},
                           {.kind = ForwardButton, .position = {1.4f, -3}, .motion = Motion(), .links = {0}},
                           {TurnableWall, {0, 1.8f}}}});
    pressAt({1.4f, -3});
    // The finger slides two units off the button but stays down, and the wall must still go on
    // until it is out of the way.
    dragTo({1.4f, -1});
    until([] { return placeOf(0).x < -1; });
    release();
    const Vec2 stopped = placeOf(0);
    fling({0.8f, 1.8f}, {0.1f, 3});
    // Turning the other wall is also a press, but it must not set the released one moving again.
    EXPECT_EQ(placeOf(0), stopped);
    // The first wall no longer blocks x = 0, so the one bounce of the level is left for the turned
    // wall, which sends the ball to the exit on the right.
    shoot(up);
    EXPECT_EQ(outcome(), Solved);
}

} // namespace
} // namespace pinvale::test
