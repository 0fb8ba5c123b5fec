/*
 * Plays keyframe clips on an object and its descendants. On each frame onAnimate() advances the
 * time, has pose() put the tracks' values into their targets, and then runs the cues that have
 * come due. Tracks and cues may call back into the animator, so select(), the one place that
 * starts a clip, raises playCount_, and the loops stop when they see it change.
 */
#include "platform/animation/Animator.h"

#include <stdexcept>

#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/scene/Scene.h"

namespace pinvale {
namespace {

float eased(Ease ease, float t) {
    constexpr float overshoot = 1.7f;
    const float rest = 1 - t;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::Smooth:
        return smoothStep(t);
    case Ease::Out:
        return 1 - rest * rest * rest;
    case Ease::Overshoot:
        // Starts at 0, passes 1 and settles back on it: at t = 0.5 this is 1 + 0.25 * (1.7 - 1.35)
        // = 1.0875.
        return 1 + rest * rest * (overshoot - (overshoot + 1) * rest);
    case Ease::Jump:
        return 0;
    }
    return t;
}

// Needs at least one key. Times outside the keys hold the first or last value. Of keys that share
// a time, the last one counts once that time is reached, and the ease is that of the key being
// approached.
float valueAt(const std::vector<Keyframe>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return next->value;
    const Keyframe& last = *(next - 1);
    if (next == keys.end()) return last.value;
    return last.value + (next->value - last.value) * eased(next->ease, fractionBetween(last.time, next->time, time));
}

} // namespace

void animate::x(Object& target, float value) {
    target.setLocalPosition(Vec2(value, target.localPosition().y));
}

void animate::y(Object& target, float value) {
    target.setLocalPosition(Vec2(target.localPosition().x, value));
}

void animate::scale(Object& target, float value) {
    target.setLocalScale(Vec2(value));
}

void animate::scaleX(Object& target, float value) {
    target.setLocalScale(Vec2(value, target.localScale().y));
}

void animate::scaleY(Object& target, float value) {
    target.setLocalScale(Vec2(target.localScale().x, value));
}

void animate::angle(Object& target, float value) {
    target.setLocalAngle(value);
}

void animate::alpha(Object& target, float value) {
    if (const Ref<Group> group = target.get<Group>()) {
        group->alpha = value;
    } else {
        target.get<Drawable>()->setAlpha(value);
    }
}

void animate::active(Object& target, float value) {
    target.setActive(value > 0.5f);
}

void animate::fillAmount(Object& target, float value) {
    target.get<Image>()->fillAmount = value;
}

Animator::Animator(std::vector<AnimationClip> clips)
    : clips_(std::make_shared<const std::vector<AnimationClip>>(std::move(clips))) {
    // current_ starts at 0, so the other methods rely on there being a first clip.
    if (clips_->empty()) throw std::invalid_argument("an animator needs a clip");
}

void Animator::play(std::string_view name) {
    const auto clip = std::ranges::find(*clips_, name, &AnimationClip::name);
    if (clip != clips_->end()) select(clip - clips_->begin());
}

void Animator::replay() {
    select(current_);
}

bool Animator::hasClip(std::string_view name) const {
    return std::ranges::find(*clips_, name, &AnimationClip::name) != clips_->end();
}

const std::string& Animator::currentClip() const {
    return (*clips_)[current_].name;
}

void Animator::onAnimate() {
    if (finished_) return;
    const AnimationClip& clip = (*clips_)[current_];
    // Taken before pose(), since a track may also start a clip or hide the object.
    const unsigned play = playCount_;

    time_ += frameSeconds * speed;
    pose(clip, std::min(time_, clip.duration));
    while (play == playCount_ && nextCue_ < clip.cues.size() && clip.cues[nextCue_].time <= time_) {
        // The index moves on before the action runs, so a cue that restarts a clip keeps the 0
        // that select() sets.
        clip.cues[nextCue_++].action(*object());
    }

    // A cue may have started another clip, or hidden the object.
    if (play != playCount_ || time_ < clip.duration) return;
    // A looping clip without length ends too, as fmod() by 0 gives no usable time.
    finished_ = !clip.loop || clip.duration <= 0;
    if (finished_) return;
    // Keeps the overrun so that loops do not drift: 2.1 seconds into a clip of 2 goes on at 0.1.
    time_ = std::fmod(time_, clip.duration);
    nextCue_ = 0;
}

// Rewinds only when the object itself is no longer live; switching off just the component keeps
// clip and time.
void Animator::onDisable() {
    if (!isLive()) select(0);
}

void Animator::select(std::size_t clip) {
    // Targets are stored by track index, so they are of use only to the same clip; a replay keeps
    // them.
    if (clip != current_) targets_.clear();
    current_ = clip;
    nextCue_ = 0;
    time_ = 0;
    finished_ = false;
    ++playCount_;
}

void Animator::pose(const AnimationClip& clip, float time) {
    const unsigned play = playCount_;
    targets_.resize(clip.tracks.size());
    for (std::size_t i = 0; i < clip.tracks.size() && play == playCount_; ++i) {
        const AnimationClip::Track& track = clip.tracks[i];
        // Looked up on first use and then kept, which spares a search by path on later frames.
        if (!targets_[i]) targets_[i] = object()->find(track.target);
        if (!targets_[i]) throw std::logic_error("clip \"" + clip.name + "\" finds no \"" + track.target + "\"");
        if (!track.keys.empty()) track.property(*targets_[i], valueAt(track.keys, time));
    }
}

} // namespace pinvale
