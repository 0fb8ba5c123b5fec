#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Current.h"
#include "platform/scene/Object.h"

namespace pinvale {

class Sequencer;

inline constexpr int framesPerSecond = 60;
inline constexpr int stepsPerSecond = 200;

/// The game time of every frame, whatever the display does.
inline constexpr float frameSeconds = 1.0f / framesPerSecond;
/// The game time of every physics step.
inline constexpr float stepSeconds = 0.005f;

/// Game time is counted in whole frames: a wait or a timer of `seconds` lasts this many, the nearest number. Adding
/// up 1/60 in float instead would leave a hair over or under, and so a frame too many.
inline std::int64_t framesIn(double seconds) {
    return std::llround(seconds * framesPerSecond);
}
inline float secondsOf(std::int64_t frames) {
    return static_cast<float>(frames) / framesPerSecond;
}

/// Fills a scene's root, which is hidden meanwhile: every reference is set before anything wakes.
using SceneBuilder = std::function<void(Ref<Object> root)>;

/// Owns the objects and calls their components. Only running components cost anything per frame.
class Scene : public Current<Scene> {
public:
    Scene();
    ~Scene();

    /// Destroys every object, then builds and wakes a new tree. Not for use inside a callback.
    void load(const SceneBuilder& build);
    void clear();

    Ref<Object> root() const { return root_; }
    /// Objects that exist, in the tree or not.
    std::size_t objectCount() const { return objects_.size(); }

    /// Frames of game time so far.
    std::int64_t frameCount() const { return frameCount_; }
    /// Seconds of game time so far.
    float time() const { return static_cast<float>(frameCount_) / framesPerSecond; }

    // The phases of a frame, for the engine to call.

    /// Moves game time on by a frame and tells how many physics steps fall in it: 3 or 4, in a cadence that repeats
    /// every 3 frames.
    int advance();
    /// Starts that cadence afresh with the next frame, so that what happens from here on does not depend on how many
    /// frames ran before.
    void restartStepCadence() { cadenceStart_ = frameCount_; }
    /// Starts the components that have begun to run since the last call.
    void runStarts();
    /// Runs pending starts, then calls `hook` (Step, Frame, Animate, RealFrame or Foreground) of all who have it.
    void broadcast(Hook hook);
    Sequencer& sequencer() { return *sequencer_; }
    /// Frees what was destroyed. No callback may be running.
    void sweep();

    /// Rises whenever an object changes its parent.
    std::uint64_t reparentings() const { return reparentings_; }

private:
    friend class Component;
    friend class Object;

    /// The components that have one hook, by age. Those that stopped running leave at the next tidying.
    struct CallList {
        std::vector<Component*> components;
        bool untidy = false;
    };
    static constexpr int broadcastHooks = static_cast<int>(Hook::Quit) + 1;

    Object* adopt(std::unique_ptr<Object> object);
    void bury(Object& object);
    void bury(std::unique_ptr<Entity> entity);
    void noteReparenting() { ++reparentings_; }
    void enlist(Component& component);
    void delist(const Component& component);
    void tidy(int hook);

    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<std::unique_ptr<Entity>> graveyard_;
    std::array<CallList, broadcastHooks> callLists_;
    Refs<Component> unstarted_;
    std::unique_ptr<Sequencer> sequencer_;
    Ref<Object> root_;
    std::int64_t frameCount_ = 0;
    std::int64_t cadenceStart_ = 0;
    std::uint64_t reparentings_ = 0;
};

inline Scene& scene() {
    return Scene::current();
}

} // namespace pinvale
