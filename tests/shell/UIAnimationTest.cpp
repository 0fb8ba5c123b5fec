/*
 * Plays a three-picture flipbook on a canvas and samples which picture its image shows as time
 * passes. One test compares looping with stopping at the end, the other places the object below
 * the screen, where it has to stand still.
 */
#include "shell/UIAnimation.h"
#include "support/EngineTest.h"

namespace pinvale::test {
namespace {

class UIAnimationTest : public EngineTest {
protected:
    // The scene owns the animation, and the reference stays usable while its object exists. The
    // settings are filled in before any frame runs.
    UIAnimation& flipbook(bool loop, float y = 480) {
        const Ref<Object> object = addCanvas()->addChild("flipbook", {270, y, 0});
        UIAnimation& animation = *object->add<UIAnimation>();
        animation.image = object->add<Image>();
        animation.sprites = pictures;
        animation.frameTime = 0.1f;
        animation.loop = loop;
        return animation;
    }

    const std::vector<Picture> pictures{Picture::disc(), Picture::ring(0.2f), Picture::glow()};
};

TEST_F(UIAnimationTest, StopsOnItsLastPictureUnlessItLoops) {
    for (const bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looping" : "once");
        const UIAnimation& animation = flipbook(loop);
        std::vector<Picture> shown;
        for (int step = 0; step < 4; ++step) {
            frames();
            shown.push_back(animation.image->picture);
            wait(0.1f);
        }
        // Each round lasts a little over one frameTime, so the fourth sample falls just after the
        // last picture's turn.
        const Picture& fourth = loop ? pictures[0] : pictures[2];
        EXPECT_EQ(shown, (std::vector{pictures[0], pictures[1], pictures[2], fourth}));
    }
}

TEST_F(UIAnimationTest, BelowTheScreenItNeitherFlipsNorTurns) {
    UIAnimation& animation = flipbook(true, -50);
    animation.rotate = true;
    animation.rotationSpeed = {0, 0, 5};
    // Ten times the frameTime, long enough for both the pictures and the angle to have changed on
    // screen.
    wait(1);
    EXPECT_EQ(animation.image->picture, pictures[0]);
    EXPECT_EQ(animation.object()->localAngles().z, 0);
}

} // namespace
} // namespace pinvale::test
