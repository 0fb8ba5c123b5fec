/*
 * Builds animated pieces by pairing each object tree with a component and, for the crown and the
 * countdown, an Animator. Tracks find their parts by child name, so "art" and the countdown's
 * words must match on both sides. Cues run the other way: they fetch the component from the
 * animated object and call it, so a clip hands over control at a set moment.
 */
#include "content/shell/ShellTemplates.h"

#include "content/kit/Theme.h"
#include "content/sound/Sounds.h"
#include "shell/GoAnimation.h"
#include "shell/PopUp.h"
#include "shell/SoundMaker.h"
#include "shell/crownAnimation.h"
#include "shell/loadingAnimation.h"

namespace pinvale::content {

// The sound maker is looked up at click time, not when the listener is made, so a screen can be
// wired before it exists. The click sound starts before the action runs.
Action withClick(Action action) {
    return [action = std::move(action)] {
        SoundMaker::instance->playClickSound();
        action();
    };
}

Ref<Object> addLoadingBalls(Ref<Object> parent, Vec2 position) {
    const auto row = Object::create("loadingBalls");
    const auto animation = row->add<loadingAnimation>();
    for (const auto& [x, color] : {std::pair{-28.0f, theme::sky}, {0.0f, theme::violet}, {28.0f, theme::mint}}) {
        animation->balls.push_back(row->addChild("loadingBall", {x, -8, 0}));
        animation->balls.back()->add<Sprite>(Picture::disc(), Vec2(18), color);
    }
    row->setLocalPosition(position);
    row->setParent(parent, Keep::LocalPose);
    return row;
}

Ref<Object> addCrown(Ref<Object> parent, Vec2 position, float width) {
    const AnimationClip idle{.name = "crownIdle",
                             .duration = 3,
                             .loop = true,
                             .tracks = {{"art", animate::angle, {{0, 0}, {0.75f, 3}, {2.25f, -3}, {3, 0}}}}};
    // Angle and scale end at 0 and 1, the pose in which the idle clip starts, so the cue at 0.9 s
    // returns to it without a jump.
    const AnimationClip mocking{
        .name = "crownMocking",
        .duration = 0.9f,
        .tracks = {{"art", animate::angle, {{0, 0}, {0.15f, 16}, {0.35f, -16}, {0.55f, 12}, {0.72f, -8}, {0.9f, 0}}},
                   {"art", animate::scale, {{0, 1}, {0.3f, 1.15f}, {0.9f, 1}}}},
        .cues = {{0.9f, [](Object& crown) { crown.get<crownAnimation>()->playIdleState(); }}}};

    const auto crown = parent->addChild("crown", Vec3(position, 0));
    crown->addChild("art")->add<Sprite>(Picture::art("shell/crown"), Vec2(width, 0.8f * width));
    const auto animation = crown->add<crownAnimation>();
    animation->crownAnimator = crown->add<Animator>(std::vector{idle, mocking});
    // The reach grows with the picture: a crown 70 pixels wide gets 5.
    animation->maxDistance = width / 14;
    return crown;
}

Ref<GoAnimation> addCountdown(Ref<Object> parent, Vec2 position) {
    constexpr float beat = sound::countdownBeat;
    constexpr float go = 3 * beat;
    const auto root = parent->addChild("countdown", Vec3(position, 0));
    root->hide();
    const auto countdown = root->add<GoAnimation>();

    AnimationClip clip{.name = "count",
                       .duration = go + beat,
                       .cues = {{go, [](Object& o) { o.get<GoAnimation>()->enableMovement(); }},
                                {go + beat / 2, [](Object& o) { o.get<GoAnimation>()->startFadeOut(); }}}};
    float start = 0;
    for (const auto& [word, color] :
         {std::pair{"3", theme::coral}, {"2", theme::gold}, {"1", theme::sky}, {"Go!", theme::mint}}) {
        countdown->spriteRenderers.push_back(root->addChild(word)->add<Text>(word, 160, color));
        // A word switches on at its beat and, but for the last, off one beat later: "2" shows from
        // 0.6 to 1.2 s.
        AnimationClip::Track shown{word, animate::active, {{0, 0}, {start, 1, Ease::Jump}}};
        // The first word starts at 0, where the hiding key would share its time with the showing
        // one.
        if (start == 0) shown.keys.erase(shown.keys.begin());
        // Half a beat of margin keeps rounding in the summed start from mattering. "Go!", at 1.8
        // s, gets no key that switches it off and is left to the fade at 2.1 s.
        if (start + beat / 2 < go) shown.keys.push_back({start + beat, 0, Ease::Jump});
        clip.tracks.push_back(shown);
        clip.tracks.push_back({word, animate::scale, {{start, 0.4f}, {start + beat / 2, 1, Ease::Overshoot}}});
        start += beat;
    }
    countdown->animator = root->add<Animator>(std::vector{std::move(clip)});
    return countdown;
}

Ref<PopUp> addToast(Ref<Object> parent, Vec2 position, const std::string& text, float width) {
    const Vec2 size{width, 56};
    const auto root = parent->addChild("toast", Vec3(position, 0));
    // Pill and label both start at alpha 0, and the PopUp holds both.
    const auto pill = root->add<Sprite>(Picture(), size, theme::ink.withAlpha(0));
    pill->cornerRadius = size.y / 2;
    const auto toast = root->add<PopUp>();
    toast->image = pill;
    toast->text = root->addChild("label")->add<Text>(text, 20, theme::nightBottom.withAlpha(0), size - Vec2(32, 0));
    return toast;
}

} // namespace pinvale::content
