/*
 * Fills the catalogue with the ball skins and the fire effect from a common Design record. dress
 * draws a design anew for play, for the throne and for the shop preview, and buildBallSkins adds a
 * fourth, hidden copy of each skin in the world. The design's behave function then adjusts only
 * the item and its play copy, so it can run only once skinObject is set. The throne must exist
 * before the first item is dressed, and the order of adding decides what lies in front there.
 */
#include "content/cosmetics/BallLooks.h"
#include "content/cosmetics/Cosmetics.h"
#include "content/kit/Theme.h"
#include "economy/Decorations.h"
#include "economy/FireEffect.h"
#include "economy/TwoStateAnimation.h"
#include "play/BallLouncher.h"

namespace pinvale::content {
namespace {

// In front of the ball's trail, and behind the veil that dims a blocked ball
constexpr float skinDepth = -0.8f;
// Slightly farther back than skinDepth, so the effect's flames lie behind the skin worn with them.
constexpr float effectDepth = -0.7f;

// The glow reaches 2.5 from the centre, 1.5 beyond the edge of a ball of radius 1.
constexpr float glowSide = 5;
constexpr float trailAlpha = 0.55f;

using Draw = std::function<void(Ref<Object> look)>;

Draw plain(const char* picture) {
    return [picture](Ref<Object> look) { looks::addPicture(look, picture); };
}

// What a skin does in play, beyond what its drawing does everywhere

void roll(skin& worn) {
    worn.rotateOnRelease = worn.changeSpeedWithVelocity = true;
    worn.rotationSpeed = {0, 0, -3};
}

void swirl(skin& worn) {
    worn.rotateOnStart = true;
    worn.rotationSpeed = {0, 0, 1.5f};
}

// Works only for drawings that put their Animator on the look itself, as eyeball and disco do.
void animateFromReset(skin& worn) {
    worn.ballAnimator = worn.skinObject->get<Animator>();
    worn.animateOnStart = true;
}

void glitterWithSpeed(skin& worn) {
    animateFromReset(worn);
    worn.changeSpeedWithVelocity = true;
}

void trailFlames(skin& worn) {
    worn.faceTheDirection = true;
    // The flames are drawn pointing up, the way the ball faces, so half a turn makes them stream
    // out behind it.
    worn.additionalRotation = 180;
}

void steadyOnRelease(skin& worn) {
    // The flipbook belongs to a child of the look, so it is searched for below. The copies on the
    // throne and in the preview are not tied to the skin.
    worn.skinObject->getBelow<TwoStateAnimation>()->skin = &worn;
}

// Hides a small walker behind the spider, to be set going when the ball fails. It is added to the
// play copy alone, so the other copies have no walker.
void hatchOnFail(skin& worn) {
    const auto hatchling = looks::addPicture(worn.skinObject, "walker-1", 1.6f);
    // First among the siblings means behind the spider, whose picture is more than twice as wide.
    hatchling->setSiblingIndex(0);
    const auto egg = hatchling->add<SpiderEgg>();
    egg->speed = {-6, 0, 0};
    egg->skin = &worn;

    const auto hatch = [](Object& look) { look.getBelow<SpiderEgg>()->StartWalking(); };
    worn.ballAnimator =
        worn.skinObject->add<Animator>(std::vector<AnimationClip>{{.name = "hatch", .cues = {{0.05f, hatch}}}});
    // Switched off at first, or the cue at 0.05 could start the walker as soon as the look is
    // shown instead of at the fail.
    worn.ballAnimator->setEnabled(false);
    worn.animateOnFail = true;
}

// Smiles keeps the face on the ball. Sits drops the face, and Hovers drops it and also marks the
// ball as not sitting.
enum class Throne { Smiles, Sits, Hovers };

// One record serves both skins and the effect, so dress can treat them alike. `behave` may be null
// for a design that does nothing special in play.
struct Design {
    const char* id;
    const char* name;
    Terms terms;
    Color accent; ///< Of its glow, its trail and its unlock button.
    Draw draw;
    void (*behave)(skin&) = nullptr;
    Throne throne = Throne::Sits;
    // Shrinks drawings that reach past the ball, so that they suit the preview. At 0.6 the Fire
    // Ball's radius there is 36 * 0.6 = 21.6 pixels.
    float previewZoom = 1;
};

// The order here is the order of the catalogue's skins. A lone number in the terms is the price,
// and `won` makes an achievement, because a goal that is not empty marks one.
std::vector<Design> designs() {
    using namespace theme;
    using enum Throne;
    const auto won = [](const char* goal, const char* howTo) { return Terms{.goal = goal, .howTo = howTo}; };
    const auto skyBall = [](Ref<Object> look) { look->addChild("body")->add<Sprite>(Picture::art("shell/ball")); };
    return {
        {"DefaultBall", "Sky Ball", {}, sky, skyBall, nullptr, Smiles},
        {"BeachBall", "Beach Ball", {200}, coral, plain("beach"), roll},
        {"TennisBall", "Tennis Ball", {400}, mint, plain("tennis"), roll, Smiles},
        {"Melon", "Melon", {600}, coral, plain("melon"), roll},
        {"CandyBall", "Candy Ball", {750}, coral, plain("candy"), swirl},
        {"Basketball", "Basketball", {900}, bronze, plain("basketball"), roll},
        {"Planet", "Planet", {1400}, sky, looks::planet, nullptr, Hovers, 0.9f},
        {"Eyeball", "Eyeball", {2000}, mint, looks::eyeball, animateFromReset},
        {"DiscoBall", "Disco Ball", {3200}, violet, looks::disco, glitterWithSpeed, Hovers},
        {"Galaxy", "Galaxy", {5000}, violet, plain("galaxy"), swirl, Hovers},
        {"Spider", "Spider", {.halloween = true}, violet, looks::spider, hatchOnFail, Sits, 0.85f},
        {"Vampire", "Vampire", {.halloween = true}, coral, looks::vampire, nullptr, Hovers, 0.85f},
        {"CrackedBall", "Cracked Ball", won("5000 bounces", "Bounce 5000 times."), gold, plain("cracked"), roll},
        {"SolvedItBall", "Solved It Ball", won("100 levels", "Solve 100 levels."), mint, plain("solved")},
        {"Watch", "Watch", won("Play 10 hours", "Play for ten hours in all."), coral, looks::alarmClock, nullptr, Sits,
         0.9f},
        {"8Ball", "8 Ball", won("Classic score 8", "Score 8 in the classic mode."), silver, plain("eight"), roll},
        {"HotBall", "Hot Ball", won("3-day streak", "Solve the daily level 3 days in a row."), gold, plain("hot")},
        {"HotterBall", "Hotter Ball", won("10-day streak", "Solve the daily level 10 days in a row."), coral,
         plain("hotter"), roll},
        {"FireBall", "Fire Ball", won("30-day streak", "Solve the daily level 30 days in a row."), gold, looks::fire,
         trailFlames, Hovers, 0.6f},
        {"Donut", "Donut", won("100-day streak", "Solve the daily level 100 days in a row."), coral, looks::donut},
        {"OldBall", "Old Ball", won("All 300 levels", "Solve all 300 built-in levels."), bronze, plain("old")},
        {"DiamondBall_", "Diamond Ball", won("Diamond rank", "Reach the diamond rank."), sky, looks::diamond},
        {"GlitchBall", "Glitch Ball", won("Collect balls", "Collect other balls until its bar is full."), violet,
         looks::glitch, steadyOnRelease},
        {"SWheelBall", "Wheel Ball", won("Spin the wheel", "Win it on the prize wheel."), gold, plain("wheel"), roll},
    };
}

/// Draws into a new child of `parent`, whose first child stays the drawing's own.
Ref<Object> addLook(Ref<Object> parent, const Design& design, float depth) {
    const auto look = parent->addChild("look", {0, 0, depth});
    // The glow is a sprite on the look itself, not a child, so it does not take the place of the
    // drawing's first child.
    look->add<Sprite>(Picture::glow(), Vec2(glowSide), design.accent.withAlpha(0.4f));
    design.draw(look);
    return look;
}

// The look is nested in a ball object of its own, so a caller can scale or show the ball without
// touching the look's depth.
Ref<Object> addHiddenBall(Ref<Object> parent, const Design& design, float depth) {
    const auto ball = parent->addChild(design.id);
    ball->hide();
    addLook(ball, design, depth);
    return ball;
}

/// Returns the look of its preview.
Ref<Object> dress(shop& catalogue, skin& item, const Design& design, float depth) {
    design.terms.applyTo(item);
    item.unlockedThemeColor = design.accent;
    // The trail fades from 0.55 opacity to nothing in the same accent colour.
    item.startColor = design.accent.withAlpha(trailAlpha);
    item.endColor = design.accent.withAlpha(0);
    item.disableFace = design.throne != Throne::Smiles;
    item.notSitting = design.throne == Throne::Hovers;
    // Just above the top of a ball of radius 1, and a little nearer to the viewer.
    item.hatPos = {0, 1.1f, -0.2f};

    item.skinObject = addLook(item.object(), design, depth);
    // Must follow the line above, since several of these functions reach into skinObject.
    if (design.behave) design.behave(item);
    item.mainScreenBall = addHiddenBall(catalogue.throneBall, design, 0);
    return addLook(addPreview(catalogue, item, design.previewZoom), design, 0);
}

void addFireEffect(shop& catalogue) {
    const Design design{.id = "FireEffect",
                        .name = "Fire",
                        .terms = {.goal = "365-day streak", .howTo = "Solve the daily level 365 days in a row."},
                        .accent = theme::gold,
                        .draw = looks::blaze,
                        .behave = trailFlames,
                        .previewZoom = 0.62f};
    const auto effect = addItem<FireEffect>(catalogue, design.id, design.name);
    // The effect has no ball of its own, so its preview alone gets a plain one, added last to lie
    // over the flames.
    dress(catalogue, *effect, design, effectDepth)->addChild("wearer")->add<Sprite>(Picture::art("shell/ball"));
    // Searches only the play copy, so the flames on the throne and in the preview are not picked
    // up.
    const Refs<fireBall> flames = effect->skinObject->allBelow<fireBall>();
    effect->fireBall1 = flames[0];
    effect->fireBall2 = flames[1];
    catalogue.ballEffects.push_back(effect);
}

} // namespace

void buildBallSkins(Stage& stage, shop& catalogue) {
    // Stores the function itself, so each call makes a new spark.
    catalogue.sparkPrefab = looks::makeSpark;
    catalogue.throneBall = catalogue.shopTransform->addChild("throneBall");
    const auto standIns = stage.world()->addChild("fakeBalls");

    // On the throne, what is added first lies behind.
    addFireEffect(catalogue);
    // The same design is drawn again for each place, so no two places share an object.
    for (const Design& design : designs()) {
        const auto item = catalogue.skins.emplace_back(addItem<skin>(catalogue, design.id, design.name));
        dress(catalogue, *item, design, skinDepth);
        item->fakeBall = addHiddenBall(standIns, design, skinDepth);
        item->fakeBall->setLocalScale(Vec2(BallLouncher::ballScale));
    }
    // The face and the hat are added after all the balls, so that they lie in front of whichever
    // one is shown.
    catalogue.face = looks::addPicture(catalogue.throneBall, "face");
    catalogue.hatTransform = catalogue.throneBall->addChild("hat");
}

} // namespace pinvale::content
