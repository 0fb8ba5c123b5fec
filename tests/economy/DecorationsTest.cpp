/*
 * Runs the shop's animated looks frame by frame and checks what they show over time: flipbooks, a
 * watch, blinking eyes, a vampire and walking spiders. Looks are built outside the scene and then
 * hung under the root, while flipbooks get made-up pictures named by letters. The tests then let
 * frames pass and read the sprites and transforms, since the animations advance only while the
 * engine runs.
 */
#include "content/cosmetics/BallLooks.h"
#include "content/cosmetics/WalkingSpider.h"
#include "economy/Decorations.h"
#include "economy/TwoStateAnimation.h"
#include "support/EngineTest.h"

namespace pinvale::test {
namespace {

class DecorationsTest : public EngineTest {
protected:
    // The look is drawn while still detached, so it enters the tree with its parts in place.
    static Ref<Object> show(void (*draw)(Ref<Object>)) {
        const auto look = Object::create("look");
        draw(look);
        look->setParent(root());
        return look;
    }

    /// Each letter stands for a picture.
    static std::vector<Picture> pictures(std::string_view letters) {
        std::vector<Picture> list;
        for (const char letter : letters) list.push_back(Picture::ring(letter));
        return list;
    }

    /// The pictures in the order they appear, without repeats.
    std::vector<Picture> watch(const Sprite& sprite, std::size_t count) {
        // Starts from the picture on show, so a change made before the call counts as the first
        // entry. Pictures in a row that are equal count once.
        std::vector<Picture> seen{sprite.picture};
        until([&] {
            if (sprite.picture != seen.back()) seen.push_back(sprite.picture);
            return seen.size() == count;
        });
        return seen;
    }

    Ref<TwoStateAnimation> addFlipbook(std::string_view first, std::string_view transition, std::string_view second) {
        const auto object = root()->addChild("flipbook");
        const auto flipbook = object->add<TwoStateAnimation>();
        flipbook->spriteRenderer = object->add<Sprite>();
        flipbook->sprites1 = pictures(first);
        flipbook->transitionSprites = pictures(transition);
        flipbook->sprites2 = pictures(second);
        // The second picture of the state has no time of its own here, and the loop must still
        // reach it.
        flipbook->frameTimes1 = {0.1f}; // Shorter than its list of pictures.
        flipbook->itrCount1 = 2;
        flipbook->itrCount2 = 3;
        frames();
        return flipbook;
    }
};

TEST_F(DecorationsTest, AFlipbookLoopsEachStateAndRunsItsTransitionBothWays) {
    const auto flipbook = addFlipbook("ab", "mno", "xy");
    // Two rounds of ab, mno forwards, three rounds of xy, mno backwards, then the same again up to
    // the first x.
    const auto expected = pictures("ababmnoxyxyxyonmababmnox");
    flipbook->playTransition();
    EXPECT_EQ(watch(*flipbook->spriteRenderer, expected.size()), expected);

    // Called on the first x of a round: the way back starts at once with o, without waiting for
    // the three rounds of xy.
    flipbook->playTransition();
    EXPECT_EQ(watch(*flipbook->spriteRenderer, 4), pictures("onma"));
}

// With nothing to show in the first state or the transition, the sprite stays blank until the
// second state supplies a picture.
TEST_F(DecorationsTest, AFlipbookPassesOverEmptyLists) {
    const auto flipbook = addFlipbook("", "", "xy");
    EXPECT_EQ(flipbook->spriteRenderer->picture, Picture());
    wait(0.45f);
    EXPECT_NE(flipbook->spriteRenderer->picture, Picture());
    wait(2);
}

TEST_F(DecorationsTest, TheWatchTellsTheTime) {
    // At 2:42 the hour hand has gone 2.7 hours of 30 degrees, 81, and the minute hand 42 minutes
    // of 6 degrees, 252. Clockwise angles are negative.
    advanceClock((2 * 60 + 42) * 60); // From noon.
    const auto clock = show(content::looks::alarmClock)->getBelow<watchScript>();
    frames();
    EXPECT_EQ(clock->hourPointer->localAngle(), wrapDegrees(-81));
    EXPECT_EQ(clock->minutePointer->localAngle(), wrapDegrees(-252));
}

TEST_F(DecorationsTest, EyesBlinkAndTheVampireComesAndGoes) {
    const auto eyes = show(content::looks::spider)->getBelow<blinkingAnimation>()->bliinkTransform;
    EXPECT_TRUE(comesTrue([&] { return eyes->localScale().y == 0; }));
    EXPECT_TRUE(comesTrue([&] { return eyes->localScale().y == 1; }, 0.2f));

    const auto look = show(content::looks::vampire);
    for (const char* shape : {"batShape", "vampire", "batShape", "vampire"}) {
        wait(1);
        EXPECT_TRUE(comesTrue([&] { return look->find(shape)->isActive(); }, 4)) << shape;
        // Exactly one of the two shapes may be active at a time.
        EXPECT_NE(look->find("batShape")->isActive(), look->find("vampire")->isActive());
    }
}

TEST_F(DecorationsTest, ASpiderWalksAllOfAnUnevenStretchOnEverySide) {
    for (const ExitSide side : {ExitSide::Left, ExitSide::Right, ExitSide::Bottom, ExitSide::Top}) {
        SCOPED_TRACE(static_cast<int>(side));
        const auto spider = content::addWalkingSpider(root()->addChild("group"), side);
        // The stretch lies wholly on one side of zero, so a walk that took its bounds as symmetric
        // would miss an end. The bounds are set before placeInBounds, which has to respect them.
        spider->boundL = 0.5f;
        spider->boundR = 1.5f;
        spider->walkSpeed = 0.02f;
        spider->AverageWalkTime = 10;
        spider->placeInBounds();
        EXPECT_TRUE(spider->isInBounds());
        spider->setActive(true);

        // On the left and right sides the spider walks along y, on the others along x. The other
        // coordinate tells which edge it keeps to.
        const int axis = side == ExitSide::Left || side == ExitSide::Right ? 1 : 0;
        std::vector<float> places;
        for (int i = 0; i < 150; ++i) {
            frames();
            places.push_back(spider->object()->position()[axis]);
        }
        EXPECT_NEAR(std::ranges::min(places), 0.5f, 1e-4f);
        EXPECT_NEAR(std::ranges::max(places), 1.5f, 1e-4f);
        EXPECT_EQ(spider->object()->position()[1 - axis] > 0, side == ExitSide::Right || side == ExitSide::Top);
    }
}

} // namespace
} // namespace pinvale::test
