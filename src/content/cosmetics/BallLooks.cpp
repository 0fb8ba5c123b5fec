/*
 * Assembles ball drawings from child objects, sprites, looping clips and small behaviour
 * components. Clip tracks find the parts they move by child name, so a part's name and its track
 * must change together. Clip cues call back into the component that sits on the animated object.
 * Parts that lie behind are added first. BallSkins.cpp relies on some of this structure: it looks
 * for animators on the look itself, and for flames and the flipbook below it.
 */
#include "content/cosmetics/BallLooks.h"

#include "content/kit/Theme.h"
#include "economy/Decorations.h"
#include "economy/TwoStateAnimation.h"
#include "economy/fireBall.h"

namespace pinvale::content::looks {
namespace {

using Track = AnimationClip::Track;

Picture art(const std::string& name) {
    return Picture::art("skins/" + name);
}

/// There and back again.
Track pulse(std::string target, Property property, float from, float to, float duration) {
    return {std::move(target), std::move(property), {{0, from}, {duration / 2, to}, {duration, from}}};
}

Ref<Object> addHand(Ref<Object> dial, const char* name, Vec2 size, Color color) {
    const auto hand = dial->addChild(name);
    const auto sprite = hand->add<Sprite>(Picture(), size, color);
    // Moves the hand up so that it turns about a point half its width above its lower end. The
    // hour hand, 0.13 by 0.46, is raised by 0.165 and reaches from -0.065 to 0.395.
    sprite->offset = {0, (size.y - size.x) / 2};
    sprite->cornerRadius = size.x;
    return hand;
}

// Swaps two shapes under cover of a squeeze. The width shrinks to a tenth at 0.15, where the Jump
// keys switch one shape off and the other on at once, and is back to full at 0.3. There the cue
// calls `then`, so the animated object must carry a vampireAnimation.
AnimationClip transformation(const char* name, const char* from, const char* to, void (vampireAnimation::*then)()) {
    constexpr float half = 0.15f;
    return {.name = name,
            .duration = 2 * half,
            .tracks = {{from, animate::active, {{0, 1}, {half, 0, Ease::Jump}}},
                       {to, animate::active, {{0, 0}, {half, 1, Ease::Jump}}},
                       pulse("", animate::scaleX, 1, 0.1f, 2 * half)},
            .cues = {{2 * half, [then](Object& shape) { std::invoke(then, *shape.get<vampireAnimation>()); }}}};
}

} // namespace

// The name serves as both the art file and the child's name. Callers that show one picture twice
// rename the children so that tracks can tell them apart.
Ref<Object> addPicture(Ref<Object> look, const std::string& name, float side, Vec2 position) {
    const auto picture = look->addChild(name, Vec3(position, 0));
    picture->add<Sprite>(art(name), Vec2(side));
    return picture;
}

// Makes two tongues in the same place: one sways by its clip, and the other, switched off at
// first, is the one whose sprites fireBall is given. Both hang on a root at the ball's centre, so
// turning the returned flame's object leans the whole flame around the ball.
Ref<fireBall> addFlame(Ref<Object> look) {
    constexpr float flicker = 0.36f;
    const auto root = look->addChild("flames");
    const auto addTongue = [&] {
        const auto sprite = addPicture(root, "flame", 4)->get<Sprite>();
        // The picture is 4 high, so raising it by 0.8 makes it reach from 1.2 below the ball's
        // centre to 2.8 above.
        sprite->offset = {0, 0.8f};
        return sprite;
    };

    const auto flame = root->add<fireBall>();
    flame->animator = addTongue()->object()->add<Animator>(std::vector<AnimationClip>{
        {.name = "burn",
         .duration = flicker,
         .loop = true,
         .tracks = {pulse("", animate::scaleY, 1, 0.88f, flicker), pulse("", animate::angle, -3, 3, flicker)}}});
    flame->spriteRenderer = addTongue();
    flame->spriteRenderer->setActive(false);
    flame->sprites = {art("flame-low"), art("flame-half"), art("flame")};
    flame->frameTime = 10;
    return flame;
}

void planet(Ref<Object> look) {
    const auto earth = addPicture(look, "planet")->add<earthScript>();
    // The orbit hangs on the look, not on the planet, so the planet's own turning does not move
    // it. Turning the orbit carries the moon round at a distance of about 1.35, just clear of the
    // ball's edge.
    earth->moon = look->addChild("orbit");
    earth->moonRotationSpeed = 1.5f;
    addPicture(earth->moon, "moon", 0.5f, {1, 0.9f});
}

void eyeball(Ref<Object> look) {
    constexpr float glance = 2.4f;
    addPicture(look, "eye");
    addPicture(look, "iris", 1.1f);
    const auto rest = [](Object& eye) { eye.get<eyeBall>()->SetTimer(); };
    const auto eye = look->add<eyeBall>();
    // The animator sits on the look because animateFromReset in BallSkins.cpp fetches it from
    // there. The iris is back in the middle at 2.3, and the cue at 2.35 calls SetTimer before the
    // loop ends at 2.4. At its farthest the iris reaches about 0.94 from the centre, within the
    // ball's radius of 1.
    eye->animator = look->add<Animator>(std::vector<AnimationClip>{
        {.name = "lookAround",
         .duration = glance,
         .loop = true,
         .tracks =
             {{"iris", animate::x, {{0, 0}, {0.3f, -0.36f}, {0.9f, -0.36f}, {1.2f, 0.34f}, {2, 0.34f}, {2.3f, 0}}},
              {"iris", animate::y, {{0, 0}, {0.3f, 0.1f}, {0.9f, 0.1f}, {1.2f, -0.2f}, {2, -0.2f}, {2.3f, 0}}}},
         .cues = {{2.35f, rest}}}});
}

void disco(Ref<Object> look) {
    constexpr float beat = 0.9f;
    addPicture(look, "disco");
    // The glints need names of their own, as their tracks run in opposite phase: when one is at
    // full size, the other has shrunk to nothing.
    addPicture(look, "sparkle", 1.3f, {-0.55f, 0.55f})->name = "leftGlint";
    addPicture(look, "sparkle", 1, {0.7f, -0.4f})->name = "rightGlint";
    look->add<Animator>(std::vector<AnimationClip>{
        {.name = "glitter",
         .duration = beat,
         .loop = true,
         .tracks = {pulse("leftGlint", animate::scale, 1, 0, beat), pulse("rightGlint", animate::scale, 0, 1, beat)}}});
}

void alarmClock(Ref<Object> look) {
    const auto bells = addPicture(look, "watch-bells", 3);
    bells->setLocalAngle(3);
    // Only the bells get the shaking, which leaves the dial and its hands steady in front of them.
    bells->add<shakingBehaviour>();

    const auto dial = addPicture(look, "watch");
    const auto clock = dial->add<watchScript>();
    clock->hourPointer = addHand(dial, "hourHand", {0.13f, 0.46f}, theme::nightBottom);
    clock->minutePointer = addHand(dial, "minuteHand", {0.09f, 0.62f}, theme::coral);
}

void fire(Ref<Object> look) {
    addFlame(look);
    addPicture(look, "fire");
}

void donut(Ref<Object> look) {
    addPicture(look, "donut")->add<donutScript>()->rotationSpeed = 0.8f;
}

void diamond(Ref<Object> look) {
    addPicture(look, "diamond");
    addPicture(look, "sparkle", 1.2f, {0.6f, 0.6f})->add<Rotate>();
}

void glitch(Ref<Object> look) {
    const auto body = addPicture(look, "glitch", 2.6f);
    TwoStateAnimation& flipbook = *body->add<TwoStateAnimation>();
    flipbook.spriteRenderer = body->get<Sprite>();
    flipbook.sprites1 = {art("glitch")};
    flipbook.frameTimes1 = {0.5f};
    flipbook.itrCount1 = 3;
    flipbook.transitionSprites = {art("glitch-torn"), art("glitch")};
    flipbook.sprites2 = {art("glitch-broken"), art("glitch-torn")};
    flipbook.itrCount2 = 2;
    flipbook.frameTime = 0.09f;
}

void spider(Ref<Object> look) {
    addPicture(look, "spider", 3.4f);
    const auto eyes = addPicture(look, "spider-eyes", 1, {0, 0.22f});
    // addPicture makes squares, so the wide shape of the eyes is set afterwards.
    eyes->get<Sprite>()->size = {1.6f, 0.96f};
    const auto blink = eyes->add<blinkingAnimation>();
    blink->bliinkTransform = eyes;
    blink->blinkSpeed = {0, 12, 0};
}

void vampire(Ref<Object> look) {
    constexpr float wingBeat = 0.5f;
    const auto shape = look->addChild("shape");
    const auto bat = shape->addChild("batShape");
    std::vector<Track> flapping;
    // The mirror factor flips place, offset and swing together. The left wing sits at -0.7 with
    // its picture shifted a further 0.5 outwards, so it turns near the body, and swings from -12
    // to 24 degrees; the right one swings from 12 to -24.
    for (const auto& [name, mirror] : {std::pair("leftWing", 1.0f), std::pair("rightWing", -1.0f)}) {
        const auto wing = addPicture(bat, "bat-wing", 1.7f, {-0.7f * mirror, 0});
        wing->name = name;
        wing->get<Sprite>()->offset = {-0.5f * mirror, 0.25f};
        wing->get<Sprite>()->flipX = mirror < 0;
        flapping.push_back(pulse(name, animate::angle, -12 * mirror, 24 * mirror, wingBeat));
    }
    addPicture(bat, "bat", 2.6f);
    // Hidden at first, so the look begins as a bat. The two transformation clips switch this child
    // and batShape by name.
    addPicture(shape, "vampire", 2.6f)->hide();

    vampireAnimation& change = *shape->add<vampireAnimation>();
    change.batTime = 4;
    change.vampireTime = 3;
    change.vampireAnimator = shape->add<Animator>(std::vector<AnimationClip>{
        transformation("backToBat", "vampire", "batShape", &vampireAnimation::PlayBatLoop),
        transformation("batToVampire", "batShape", "vampire", &vampireAnimation::DisableAnimation),
        {.name = "batLoop", .duration = wingBeat, .loop = true, .tracks = flapping}});
}

void blaze(Ref<Object> look) {
    // addFireEffect in BallSkins.cpp takes the first two flames it finds, so this must go on
    // making at least two.
    for (const float lean : {-20.0f, 20.0f}) addFlame(look)->object()->setLocalAngle(lean);
}

// The clip scales and fades only the inner burst, which leaves the root's pose free for whoever
// places the spark. The cue comes at 0.35, just as the burst has faded out, and fireSpark holds
// the root as its parentObject.
Ref<Object> makeSpark() {
    constexpr float life = 0.35f;
    const auto spark = Object::create("spark");
    const auto burst = spark->addChild("burst", {0, 0, -1});
    burst->add<Sprite>(art("spark"), Vec2(1.3f));
    burst->add<fireSpark>()->parentObject = spark;
    burst->add<Animator>(std::vector<AnimationClip>{
        {.name = "burst",
         .duration = life,
         .tracks = {{"", animate::scale, {{0, 0.3f}, {life, 1, Ease::Out}}}, {"", animate::alpha, {{0, 1}, {life, 0}}}},
         .cues = {{life, [](Object& spent) { spent.get<fireSpark>()->DestroyObject(); }}}}});
    return spark;
}

} // namespace pinvale::content::looks
