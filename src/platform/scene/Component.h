#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Sequence.h"

namespace pinvale {

class Collider;
class Component;
class Object;

/// The callbacks that cost something to offer, and are therefore offered only to types that override them.
enum class Hook : std::uint8_t { Step, Frame, RealFrame, Animate, Foreground, Quit, Pointer, Stay };

/// What the engine knows of a component class. Object::add works it out.
struct ComponentType {
    const char* name;
    unsigned hooks;                                       ///< One bit for each overridden Hook.
    std::unique_ptr<Component> (*copy)(const Component&); ///< Null when the class cannot be copied.
};

/// A piece of behaviour or state on an object. A component is *running* while it is enabled and its object is live.
/// Its methods may be called at any time, running or not.
///
/// Object::clone copies a component with its copy constructor, so a copyable one should not store lambdas that
/// capture `this`.
class Component : public Entity {
public:
    Ref<Object> object() const;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isRunning() const { return running_; }

    /// Removes this component alone; Object::destroy removes the whole object.
    void remove();

    // Shorthands for the same calls on object().
    const std::string& objectName() const;
    bool isActive() const;
    bool isLive() const;
    void setActive(bool active);
    template <class T>
    Ref<T> get() const;

    /// Starts a timed sequence, whose first step runs inside this call. It ends early when the object is hidden or
    /// destroyed; disabling the component alone leaves it running.
    SequenceId run(Sequence sequence);
    /// Runs `action` after `delay` seconds, as a sequence.
    SequenceId runAfter(float delay, std::function<void()> action);
    void stopSequence(SequenceId id);
    void stopAllSequences();
    bool isSequenceRunning(SequenceId id) const;

    /// Once, when the object is first live. All wakes of a batch come before its first enable.
    virtual void onWake() {}
    /// Each time it begins to run, inside the call that caused it.
    virtual void onEnable() {}
    /// Once, before its first step or frame. Starts run in the order in which the components were created.
    virtual void onStart() {}
    /// Before each physics step.
    virtual void onStep() {}
    /// Each frame of game time, in creation order.
    virtual void onFrame() {}
    /// Each frame, after the timed sequences.
    virtual void onAnimate() {}
    /// Last in each frame, also while game time stands still.
    virtual void onRealFrame() {}
    /// When the window regains the focus.
    virtual void onForeground() {}
    /// When the game closes, while everything still runs: the last moment to keep what the player holds open.
    virtual void onQuit() {}
    /// Each time it stops running, also before it is destroyed.
    virtual void onDisable() {}
    /// Once, if it ever woke. Its handles still hold.
    virtual void onDestroy() {}

    // A collider on this very object touches `other`. Sent after the physics step, so velocities are post-bounce.
    virtual void onContactBegin(Ref<Collider> /*other*/) {}
    virtual void onContactStay(Ref<Collider> /*other*/) {}
    virtual void onContactEnd(Ref<Collider> /*other*/) {}

    // The same when either of the two is a trigger.
    virtual void onTriggerBegin(Ref<Collider> /*other*/) {}
    virtual void onTriggerStay(Ref<Collider> /*other*/) {}
    virtual void onTriggerEnd(Ref<Collider> /*other*/) {}

    // The pointer went down on a collider of this object. Drag (every frame) and up follow, wherever it is by then.
    virtual void onPointerDown() {}
    virtual void onPointerDrag() {}
    virtual void onPointerUp() {}

    bool hasHook(Hook hook) const { return (type_->hooks >> static_cast<int>(hook) & 1) != 0; }
    const char* typeName() const { return type_->name; }

    /// Rises with every component created, so it orders them by age.
    std::uint64_t serial() const { return serial_; }

protected:
    Component();
    Component(const Component& original);

private:
    friend class Object;
    friend class Scene;

    void wake();
    void beginRunning();
    void endRunning();
    void retire();

    Object* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    std::uint64_t serial_;
    std::uint8_t listedHooks_ = 0;
    bool enabled_ = true;
    bool awake_ = false;
    bool running_ = false;
    bool started_ = false;
    bool retiring_ = false;
    bool ranSequences_ = false;
};

/// A component of which the scene holds one. Declare `static inline Ref<Self> instance;` (or `Instance`) in it:
/// Object::add publishes it there, and it reads as empty again once the scene is gone.
class Manager : public Component {
public:
    Manager() = default;
    Manager(const Manager&) = delete;
};

} // namespace pinvale
