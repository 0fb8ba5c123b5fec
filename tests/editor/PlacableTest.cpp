/*
 * Makes single objects from their editor templates and checks how scaling, fading and the lever's
 * slider act on them, with no level open. Each object is started by hand right after it is made,
 * and the tests then call its methods directly and read back its parts.
 */
#include "content/levels/ObjectTemplates.h"
#include "editor/PlacableDoor.h"
#include "editor/placableLeverage.h"
#include "support/EngineTest.h"

namespace pinvale::test {
namespace {

using enum ObjectKind;

class Placable : public EngineTest {
protected:
    template <class Kind = placableObject>
    static Ref<Kind> make(ObjectKind kind) {
        const auto placable =
            instantiate(content::objectTemplate(kind, content::ObjectUse::Editor), root())->get<Kind>();
        placable->PlacableStart();
        return placable;
    }
};

TEST_F(Placable, ScalingKeepsToEachKindsLimits) {
    // Each case is a kind, the scale asked for and the scale that results: a wall is held between
    // 0.2 and 50, while a group stays at 1.
    const std::tuple<ObjectKind, float, float> cases[] = {
        {Wall, 0.01f, 0.2f}, {Wall, 100, 50}, {Group, 3, 1}, {TwinPortal, 0.1f, 1}, {TwinPortal, 100, 100}};
    for (const auto& [kind, request, total] : cases) {
        const auto placable = make(kind);
        placable->changeScaleX(request, false);
        EXPECT_FLOAT_EQ(placable->totalChangeX, total) << nameOf(kind);
    }
}

TEST_F(Placable, AHandleScalesToWhatACodeCanStore) {
    const auto wall = make(Wall);
    wall->changeScaleX(2, false);
    // Without the flag, 2 is rounded to the nearest size a code can store; with it, 2 is kept
    // exactly.
    EXPECT_NEAR(wall->object()->localScale().x, 1.99792f, 1e-5f);
    wall->changeScaleX(2, true);
    EXPECT_EQ(wall->object()->localScale().x, 2);
}

TEST_F(Placable, ADoorPulledInPastItsLimitLosesItsSides) {
    const auto door = make<PlacableDoor>(Door);
    door->changeScaleY(0.01f, false);
    EXPECT_FALSE(door->leftHandle->isActive() || door->rightbar->isActive());
    door->changeScaleY(1, false);
    EXPECT_TRUE(door->leftHandle->isActive() && door->rightbar->isActive());
}

TEST_F(Placable, ALeversScrewKeepsItsSetSizeWhileTheLeverIsStretched) {
    const auto lever = make<placableLeverage>(Lever);
    // The size grows by doubling, not evenly: half the slider gives 0.2, the whole 0.4.
    for (const auto& [value, size] : {std::pair(0.0f, 0.1f), std::pair(0.5f, 0.2f), std::pair(1.0f, 0.4f)}) {
        lever->setValueFloatSlider(value);
        // Stretched after the size is set: a screw of 0.2 that took on the stretch would measure
        // 0.3.
        lever->changeScaleX(1.5f, false);
        EXPECT_NEAR(lever->screw->worldScale().x, size, 1e-5f);
        EXPECT_NEAR(lever->getValueFloatSlider(), value, 1e-5f);
    }
}

TEST_F(Placable, FadingTwiceIsUndoneAtOnce) {
    const auto wall = make(Wall);
    // A reference, so the checks read the sprite's current colour.
    const Color& color = wall->spriteRenderers.at(0)->color;
    const float alpha = color.a;
    wall->MakeTransparent();
    wall->MakeTransparent();
    // Halved once: from 1 a second halving would give 0.25.
    EXPECT_EQ(color.a, alpha / 2);
    wall->ResetTransparency();
    EXPECT_EQ(color.a, alpha);
}

} // namespace
} // namespace pinvale::test
