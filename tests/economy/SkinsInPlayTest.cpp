/*
 * Puts shop skins on a test ball and calls the hooks of a try on them by hand: drag, release,
 * collision, failure and reset. The fixture builds a ball with a body and a trail and hands it to
 * the store, wear() selects a skin and resets it, and a test then sets the ball's motion, steps
 * frames and reads the angle, sparks or position that result. The last test leaves the ball aside
 * and checks the store's ornament lookups and one swinging ornament.
 */
#include "economy/Decorations.h"
#include "economy/ShopFixture.h"
#include "economy/fireBall.h"
#include "economy/swingingBallSkin.h"

namespace pinvale::test {
namespace {

/// Dresses a ball of its own, whose motion the test sets.
class SkinsInPlayTest : public ShopFixture {
protected:
    // boot() has to come first, because the scene root and the store are used right after it.
    SkinsInPlayTest() {
        boot();
        const auto object = scene().root()->addChild("anchor", {50, 50, 0})->addChild("ball");
        // Without gravity a velocity set by a test is not pulled off course, and with fixed
        // rotation physics does not turn the ball, so a turn measured on the skin is the skin's
        // own.
        ball = object->add<Body>(BodySettings{.gravityScale = 0, .fixedRotation = true});
        trail = object->add<Trail>();
        store().ballLevelsTransform = object;
        store().gameMode = 1;
    }

    static skin& wear(const char* itemID) {
        item(itemID).SelectSkin(true);
        // A static_cast checks nothing at run time, so itemID must name an item that really is a
        // skin.
        auto& worn = static_cast<skin&>(item(itemID));
        worn.Reset();
        return worn;
    }

    float turnInAFrame(const skin& worn) {
        const float before = worn.object()->angle();
        frames();
        return shortestTurn(before, worn.object()->angle());
    }

    static std::size_t sparks() { return scene().root()->allBelow<fireSpark>().size(); }

    Ref<Body> ball;
    Ref<Trail> trail;
};

TEST_F(SkinsInPlayTest, EverySkinRidesThroughATry) {
    for (const Ref<skin>& each : store().skins) {
        skin& worn = wear(each->itemID.c_str());
        // Exactly one skin below the ball: putting on the next has to take off the one before.
        EXPECT_EQ(ball->object()->allBelow<skin>().size(), 1u);
        EXPECT_TRUE(worn.skinObject->isLive());
        EXPECT_EQ(trail->startColor, worn.startColor);
        worn.OnBallDown();
        worn.OnBallDrag();
        worn.OnBallUp();
        worn.OnBallCollision({1, 0});
        frames(10);
        worn.OnFail();
        frames(10);
    }
}

TEST_F(SkinsInPlayTest, ARollingSkinSpinsWithItsSpeedFromReleaseToFailure) {
    skin& worn = wear("BeachBall");
    ball->setVelocity({10, 0});
    EXPECT_EQ(turnInAFrame(worn), 0);
    worn.OnBallUp();
    // At speed 10 the skin turns four times rotationSpeed.z in a frame, at speed 2 once. Five
    // times the speed thus gives four times the turn, not five.
    EXPECT_NEAR(turnInAFrame(worn), 4 * worn.rotationSpeed.z, 1e-3f);
    ball->setVelocity({0, 2});
    EXPECT_NEAR(turnInAFrame(worn), worn.rotationSpeed.z, 1e-3f);
    worn.OnFail();
    EXPECT_EQ(turnInAFrame(worn), 0);
    worn.Reset();
    EXPECT_EQ(worn.object()->angle(), 0);
}

TEST_F(SkinsInPlayTest, AFlameTrailsTheFlightAndKeepsItsFacingAtRest) {
    skin& worn = wear("FireBall");
    ball->object()->setLocalPosition(Vec2(0, -1));
    worn.OnBallDrag();
    EXPECT_NEAR(worn.object()->angle(), 180, 1e-3f);
    worn.OnBallUp();
    // The second velocity is zero and gives no direction to face, so the 90 degrees of the first
    // must remain.
    for (const Vec2 velocity : {Vec2(3, 0), Vec2(0)}) {
        ball->setVelocity(velocity);
        frames();
        EXPECT_NEAR(worn.object()->angle(), 90, 1e-3f);
    }
}

TEST_F(SkinsInPlayTest, FireStrikesAtMostOneSparkInAFifthOfASecondAndRecovers) {
    for (const char* itemID : {"FireBall", "FireEffect"}) {
        skin& worn = wear(itemID);
        const auto flame = worn.skinObject->getBelow<fireBall>();
        worn.OnBallCollision({1, 0});
        wait(0.1f);
        EXPECT_TRUE(flame->spriteRenderer->isActive());
        // This hit comes 0.1 s after the first spark and adds none. The next comes at 0.25 s and
        // does, though just 0.15 s after this one, so a refused hit does not start the wait again.
        worn.OnBallCollision({1, 0});
        EXPECT_EQ(sparks(), 1u) << itemID;
        wait(0.15f);
        worn.OnBallCollision({1, 0});
        EXPECT_EQ(sparks(), 2u) << itemID;
        wait(1);
        // sparks() counts the whole scene, so the next skin's counts would be off if some were
        // left here.
        EXPECT_EQ(sparks(), 0u);
        EXPECT_FALSE(flame->spriteRenderer->isActive());
    }
}

TEST_F(SkinsInPlayTest, TheSpidersHatchlingRunsOffAtAFailureAndIsBackForTheNextTry) {
    skin& worn = wear("Spider");
    const Object& hatchling = *worn.skinObject->getBelow<SpiderEgg>()->object();
    wait(0.3f);
    EXPECT_EQ(hatchling.localPosition().x, 0);
    worn.OnFail();
    wait(0.3f);
    EXPECT_LT(hatchling.localPosition().x, -1);
    worn.Reset();
    // Waiting again after the reset shows that the hatchling has stopped running, not just been
    // put back once.
    wait(0.3f);
    EXPECT_EQ(hatchling.localPosition().x, 0);
}

TEST_F(SkinsInPlayTest, OrnamentsGoByIndexAndAnIndexOutOfRangeGivesTheFirst) {
    EXPECT_EQ(store().GetAnimationSufix(2), " Bob");
    store().selectSwingingSkin("Ornaments", true);
    EXPECT_EQ(store().GetAnimationSufix(2), " Ornaments 2");
    for (const int index : {-1, 5, 61}) {
        EXPECT_EQ(store().GetStrechedSprite(index), store().ornamentSprites[0]);
        EXPECT_EQ(store().GetWebSprite(index), store().ornamentWebs[0]);
        EXPECT_EQ(store().GetOrnamentRotation(index), store().ornamentRotations[0]);
    }

    const auto hanging = Object::create("hanging");
    const auto holder = hanging->add<swingingBallSkin>();
    holder->spriteRenderer = hanging->add<Sprite>();
    holder->webRenderer = hanging->add<Sprite>();
    holder->parentObject = hanging;
    // The object joins the scene once its renderers and parent are set, so its first frame finds
    // them in place.
    hanging->setParent(scene().root());
    holder->ornamentIndex = 3;
    float widest = 0;
    for (int i = 0; i < 200; ++i, frames()) widest = std::max(widest, shortestTurn(0, hanging->angle()));
    EXPECT_NEAR(widest, 5, 0.3f);
    EXPECT_EQ(holder->spriteRenderer->picture, store().ornamentSprites[3]);
    EXPECT_EQ(holder->webRenderer->picture, store().ornamentWebs[3]);
}

} // namespace
} // namespace pinvale::test
