/*
 * Builds the hanging ball, the loose ball and the snowball. The first two come from one function
 * and differ in the web passed to it: a null web marks both the skin and the launcher as having no
 * string. Skins are added for every use, while bodies, launchers and animations exist in play
 * alone. A launcher has three looks for its three states, and starts with just the hanging one
 * visible.
 */
#include "content/kit/Theme.h"
#include "content/objects/ShapeParts.h"
#include "economy/swingingBallSkin.h"
#include "economy/swingingSkin.h"
#include "editor/placableHangingBall.h"
#include "editor/placablePhysicsBall.h"
#include "play/obstacles/reactableObject.h"
#include "play/obstacles/snowBall.h"
#include "play/obstacles/spiderLauncher.h"

namespace pinvale::content {
namespace {

constexpr float ballRadius = 0.185f;
// Derived from the radius, so the picture keeps its fit when the ball's size changes.
constexpr Vec2 ballPictureSize{ballRadius * swingingSkin::pictureSide};
constexpr Vec2 hangingPlace{0, -0.6f}; ///< From the anchor.

/// `radius` is in the ball's own units.
void addBody(Object& ball, float radius) {
    ball.add<Body>(BodySettings{.gravityScale = 0, .bullet = true});
    const auto collider = ball.add<CircleCollider>(radius);
    collider->restitution = 0.5f;
    collider->friction = 0.3f;
    ball.add<reactableObject>();
    // A tiny trigger that is touched only when the ball's middle gets there: 0.0185 for a swinging
    // ball, and 0.1 in the snowball's units, which its scale of 0.2 makes 0.02.
    ball.addChild("center")->add<CircleCollider>(radius / 10)->setTrigger(true);
}

Ref<Object> addLook(Object& parent, std::string name) {
    const auto look = parent.addChild(std::move(name), {0, 0, 2 * overParent});
    addArt(*look, "hanging-ball", ballPictureSize);
    return look;
}

Ref<Object> addString(Object& anchor) {
    constexpr float widthScale = 0.1f;
    const auto web = anchor.addChild("web", Vec3(hangingPlace / 2.0f, 0));
    // The string is webLength long in its own units, so this y scale makes it span the 0.6 from
    // the anchor to the ball. The x scale of 0.1 is divided out again in `size`, which leaves a
    // width of ballRadius * stringWidth.
    web->setLocalScale(Vec2(widthScale, glm::length(hangingPlace) / spiderLauncher::webLength));
    const Vec2 size{ballRadius * swingingSkin::stringWidth / widthScale, spiderLauncher::webLength};
    addArt(*web->addChild("string"), "string", size);
    return web;
}

/// It trembles while it is pulled, and pops as it is let go. Ornaments are stiff, and have no clips.
void addAnimations(spiderLauncher& ball) {
    // The three skins get the same motion under different names, and the names tell the clips
    // apart, so their spelling has to match wherever a clip is asked for. The tremble starts and
    // ends at angle 0, so it loops without a jump; the pop grows to 1.15 and returns to 1 once.
    std::vector<AnimationClip> stretched, launched;
    for (const std::string skin : {"Bob", "Lantern", "Widow"}) {
        stretched.push_back({.name = "Streched " + skin,
                             .duration = 0.24f,
                             .loop = true,
                             .tracks = {{"", animate::angle, {{0, 0}, {0.06f, 5}, {0.18f, -5}, {0.24f, 0}}}}});
        launched.push_back({.name = "Launched " + skin,
                            .duration = 0.2f,
                            .tracks = {{"", animate::scale, {{0, 1}, {0.06f, 1.15f}, {0.2f, 1}}}}});
    }
    // Each animator sits on the look that its clips move, so both looks must exist before this is
    // called.
    ball.lounchingAnimationObj->add<Animator>(std::move(stretched));
    ball.spiderToBallObj->add<Animator>(std::move(launched));
}

/// Puts the ball two levels below `anchor`, to rest at `place`, and returns its object.
Ref<Object> addSwingingBall(Object& anchor, ObjectUse use, Vec2 place, Ref<Object> web) {
    // The two offsets cancel out: place - restPlace + restPlace is `place`, so the ball rests
    // there whatever restPlace is, while its position below "middle" is always restPlace.
    const auto ball = anchor.addChild("middle", Vec3(place - spiderLauncher::restPlace, 0))
                          ->addChild("SpiderColider", Vec3(spiderLauncher::restPlace, 0));
    const auto hanging = addLook(*ball, "hanging");
    swingingBallSkin& skin = *ball->add<swingingBallSkin>();
    skin.spriteRenderer = hanging->get<Sprite>();
    skin.parentObject = &anchor;
    skin.noString = !web;
    if (web) skin.webRenderer = web->getBelow<Sprite>();
    // The skin is complete at this point, which is all that the editor and the miniature need.
    if (use != ObjectUse::Play) return ball;

    addBody(*ball, ballRadius);
    spiderLauncher& launcher = *(skin.spiderLauncher = ball->add<spiderLauncher>());
    launcher.noString = !web;
    launcher.web = web;
    launcher.hangingAnimationObj = hanging;
    // The extra node can be turned without disturbing the look's own angle, which the tremble clip
    // writes.
    launcher.lounchingAnimationObj = addLook(*ball->addChild("ornamentTurn"), "stretched");
    launcher.spiderToBallObj = addLook(*ball, "launched");
    // Leaves "hanging" as the one look in view at the start.
    launcher.lounchingAnimationObj->hide();
    launcher.spiderToBallObj->hide();
    addAnimations(launcher);
    return ball;
}

} // namespace

void shapeSwingingBall(placableHangingBall& placable, ObjectUse use) {
    Object& root = *placable.object();
    // Outside play a node of its own sways, as the editor stores the root's angle.
    Object& anchor = use == ObjectUse::Play ? root : *root.addChild("sway");
    const auto ball = addSwingingBall(anchor, use, hangingPlace, addString(anchor));
    // Hung on the root and not on the anchor, so it stays still while the ball sways.
    root.addChild("hook", {0, 0, overParent})->add<Sprite>(Picture::disc(), Vec2(0.1f), theme::dim);
    // The launcher is looked up after the fact, and outside play there is none to find.
    placable.spiderLauncher = ball->get<spiderLauncher>();
    placable.swingingBallSkin = ball->get<swingingBallSkin>();
    if (use != ObjectUse::Editor) return;
    // Covers string and ball: 0.37 wide and 0.6 + 0.185 = 0.785 high. The offset of half the
    // height puts its upper edge at the anchor.
    const Vec2 outline{2 * ballRadius, glm::length(hangingPlace) + ballRadius};
    root.add<BoxCollider>(outline)->offset = {0, -outline.y / 2};
}

void shapeLooseBall(placablePhysicsBall& placable, ObjectUse use) {
    // With no web the ball rests at the root itself, and no swaying node is needed.
    addSwingingBall(*placable.object(), use, Vec2(0), nullptr);
    if (use == ObjectUse::Editor) placable.object()->add<CircleCollider>(ballRadius);
}

void shapeSnowball(placableObject& placable, ObjectUse use) {
    constexpr int aimingDots = 5;
    Object& root = *placable.object();
    // From here on a radius of 1 stands for 0.2, so the art of side 2 is 0.4 wide.
    root.setLocalScale(Vec2(0.2f));
    addArt(root, "snowball", Vec2(2));
    addGlow(root, Vec2(4.5f), theme::ink);
    if (use == ObjectUse::Editor) root.add<CircleCollider>();
    if (use != ObjectUse::Play) return;

    addBody(root, 1);
    // addBody has made the collider solid, so it can become a trigger only after that call.
    root.get<Collider>()->setTrigger(true);
    snowBall& ball = *root.add<snowBall>();
    for (int i = 0; i < aimingDots; ++i) {
        const auto dot = ball.Balls.emplace_back(root.addChild("dot"));
        dot->add<Sprite>(Picture::disc(), Vec2(0.45f), theme::ink.withAlpha(0.7f));
        // Hidden until there is something to aim.
        dot->hide();
    }
}

} // namespace pinvale::content
