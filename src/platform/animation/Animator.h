#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Object.h"

namespace pinvale {

/// How a track reaches a keyframe from the one before.
enum class Ease { Linear, Smooth, Out, Overshoot, Jump };

struct Keyframe {
    float time = 0; ///< Seconds.
    float value = 0;
    Ease ease = Ease::Smooth;
};

/// Puts a track's value into its object. The usual ones are in `animate`.
using Property = std::function<void(Object& target, float value)>;

namespace animate {
void x(Object& target, float value);
void y(Object& target, float value);
void scale(Object& target, float value);
void scaleX(Object& target, float value);
void scaleY(Object& target, float value);
void angle(Object& target, float value);
/// Of the object's Group, or else of its drawable.
void alpha(Object& target, float value);
/// Shown above 0.5.
void active(Object& target, float value);
void fillAmount(Object& target, float value);
} // namespace animate

/// Named keyframe tracks. Targets are paths from the animator's object (see Object::find) and callbacks are handed
/// their object, so a clip serves copies too.
struct AnimationClip {
    struct Track {
        std::string target;
        Property property;
        std::vector<Keyframe> keys; ///< In order of time.
    };
    struct Cue {
        float time;
        std::function<void(Object& animated)> action;
    };

    std::string name;
    float duration = 1;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Cue> cues; ///< In order of time.
};

/// Plays one of its clips at a time. Showing its object starts the first clip again; setEnabled(false) freezes the
/// pose.
class Animator : public Component {
public:
    explicit Animator(std::vector<AnimationClip> clips);

    float speed = 1;

    /// Starts the named clip from its beginning. An unknown name is ignored.
    void play(std::string_view name);
    /// Starts the current clip again.
    void replay();
    bool hasClip(std::string_view name) const;
    const std::string& currentClip() const;
    /// A clip that does not loop has reached its end, and holds its last pose.
    bool isFinished() const { return finished_; }

    void onAnimate() override;
    void onDisable() override;

private:
    void select(std::size_t clip);
    void pose(const AnimationClip& clip, float time);

    std::shared_ptr<const std::vector<AnimationClip>> clips_;
    Refs<Object> targets_; ///< One for each track of the current clip, once looked up.
    std::size_t current_ = 0;
    std::size_t nextCue_ = 0;
    unsigned playCount_ = 0;
    float time_ = 0;
    bool finished_ = false;
};

} // namespace pinvale
