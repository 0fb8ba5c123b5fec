/*
 * Builds two mystery ball reveals, a plain one and a pumpkin one, and hands them to the shop
 * together with a matching small icon template for each. buildReveal puts the light, prize, shell
 * and flash under one "show" object, and revealClip animates those children by name. When the clip
 * ends, its cue calls the MisteryBallAnimation on the screen's root, which also holds the parts of
 * the result card. Both screens start hidden.
 */
#include "content/cosmetics/BallLooks.h"
#include "content/cosmetics/Cosmetics.h"
#include "content/kit/Ui.h"
#include "economy/Decorations.h"
#include "economy/MisteryBallAnimation.h"

namespace pinvale::content {
namespace {

constexpr float wheelIconSide = 40;
constexpr float ballRadius = 84;
constexpr float burstTime = 2.2f;

/// The shell rattles ever harder and bursts, and the prize swells out of the light.
AnimationClip revealClip() {
    constexpr float end = MisteryBallAnimation::revealSeconds;
    constexpr float beat = 0.11f;
    std::vector<Keyframe> rattle{{0, 0}};
    // The sign flips on each beat and the angle grows by one: 1 at 0.11 s, -2 at 0.22 s, 3 at 0.33
    // s, until the burst.
    for (int i = 1; static_cast<float>(i) * beat < burstTime; ++i) {
        rattle.push_back({static_cast<float>(i) * beat, static_cast<float>(i % 2 ? i : -i)});
    }
    // The second zero key holds the target at nothing until the burst; without it the target would
    // grow from the start and show beside the shell.
    const auto swell = [](const char* target, float size) {
        return AnimationClip::Track{
            target, animate::scale, {{0, 0}, {burstTime, 0}, {burstTime + 0.6f, size, Ease::Overshoot}}};
    };
    // The track targets must match the child names in buildReveal. The cue climbs from "show" to
    // the component on the screen's root.
    return {.name = "reveal",
            .duration = end,
            .tracks = {{"shell", animate::angle, rattle},
                       {"shell", animate::scale, {{0, 0.2f}, {0.4f, 0.85f, Ease::Overshoot}, {burstTime, 1.15f}}},
                       {"shell", animate::active, {{0, 1}, {burstTime, 0, Ease::Jump}}},
                       {"flash", animate::alpha, {{0, 0}, {burstTime - 0.3f, 0}, {burstTime, 1}, {end, 0}}},
                       swell("rays", 1),
                       swell("prize", 2 * ballRadius)},
            .cues = {{end, [](Object& show) { show.getAbove<MisteryBallAnimation>()->StopAnimation(); }}}};
}

Ref<MisteryBallAnimation> buildReveal(const Ui& ui, const char* name, const char* shellArt, Color light) {
    const Ui screen = ui.group(name);
    screen.root()->hide();
    screen.backdrop();
    const auto reveal = screen.root()->add<MisteryBallAnimation>();
    reveal->misteryPanel = screen.root();

    const auto show = reveal->animationObject = screen.root()->addChild("show", {theme::centerX, 580, 0});
    const auto rays = looks::addPicture(show, "rays", 640);
    rays->get<Sprite>()->color = light.withAlpha(0.6f);
    rays->add<donutScript>()->rotationSpeed = 0.25f;
    reveal->ballTransform = show->addChild("prize");
    // Renamed because the clip looks for "shell", whichever art the picture shows.
    looks::addPicture(show, shellArt, 2 * ballRadius)->name = "shell";
    show->addChild("flash")->add<Sprite>(Picture::glow(), Vec2(900), transparent);
    reveal->animator = show->add<Animator>(std::vector{revealClip()});

    const Ui result = screen.at(theme::centerX, 220).width(theme::dialogWidth).card("result");
    reveal->miniPanel = result.root();
    reveal->nameText = result.title("", "name");
    const Ui worth = result.spacing(theme::smallGap).row("worth");
    reveal->worthLine = worth.root();
    worth.caption("Worth");
    reveal->worthText = worth.coins("price").text;
    const Ui buttons = result.row();
    reveal->closeButton = buttons.secondary("close", "Later");
    reveal->equipButton = buttons.primary("equip", "Equip");
    return reveal;
}

// Each call of the template makes a new icon. It keeps just the pointer to `art`, so the text must
// outlive it, as a string literal does.
Template wheelIcon(const char* art) {
    return [art] {
        const auto icon = Object::create("mysteryBall");
        looks::addPicture(icon, art, wheelIconSide);
        return icon;
    };
}

} // namespace

void buildMysteryReveals(Stage& stage, shop& catalogue) {
    const Ui dialogs(stage.layer(Layer::Dialog));
    catalogue.misteryBallPrefab = wheelIcon("mystery");
    catalogue.misteryBallAnimation = buildReveal(dialogs, "mysteryReveal", "mystery", theme::violet);
    catalogue.halloweenMisteryBallPrefab = wheelIcon("mystery-pumpkin");
    catalogue.halloweenMisteryBallAnimation = buildReveal(dialogs, "pumpkinReveal", "mystery-pumpkin", theme::bronze);
}

} // namespace pinvale::content
