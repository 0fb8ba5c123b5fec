/*
 * Takes a component through its life: one wake, then any number of beginRunning and endRunning
 * pairs, then one retire. Each of these checks the flags and returns if there is nothing to do, so
 * callers need not test first. The flags change before the callback runs, so a callback that leads
 * back here finds the new state and does not repeat the step.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Guard.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sequencer.h"

namespace pinvale {
namespace {

std::uint64_t lastSerial = 0;

// Takes its arguments by value, since they must live on in the coroutine while it waits.
Sequence waitThen(float delay, std::function<void()> action) {
    co_await seconds(delay);
    action();
}

} // namespace

Component::Component() : serial_(++lastSerial) {}

// The waking and running flags are left at false, so a copy goes through its own onWake and
// onEnable.
Component::Component(const Component& original)
    : Entity(original), type_(original.type_), serial_(++lastSerial), enabled_(original.enabled_) {}

Ref<Object> Component::object() const {
    return object_;
}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    enabled ? beginRunning() : endRunning();
}

void Component::remove() {
    if (retiring_) return;
    // onDisable and onDestroy run while the object still owns the component; discard ends that.
    endRunning();
    retire();
    object_->discard(*this);
}

const std::string& Component::objectName() const {
    return object_->name;
}

bool Component::isActive() const {
    return object_->isActive();
}

bool Component::isLive() const {
    return object_->isLive();
}

void Component::setActive(bool active) {
    object_->setActive(active);
}

SequenceId Component::run(Sequence sequence) {
    if (retiring_) return {};
    ranSequences_ = true;
    return scene().sequencer().start(*this, std::move(sequence));
}

SequenceId Component::runAfter(float delay, std::function<void()> action) {
    return run(waitThen(delay, std::move(action)));
}

void Component::stopSequence(SequenceId id) {
    scene().sequencer().stop(id);
}

void Component::stopAllSequences() {
    // The flag spares the sequencer a call for a component that never ran any.
    if (std::exchange(ranSequences_, false)) scene().sequencer().stopAll(*this);
}

bool Component::isSequenceRunning(SequenceId id) const {
    return scene().sequencer().isRunning(id);
}

void Component::wake() {
    if (awake_ || retiring_ || !object_->isLive()) return;
    awake_ = true;
    guarded(typeName(), [this] { onWake(); });
}

void Component::beginRunning() {
    if (running_ || !enabled_ || !awake_ || retiring_ || !object_->isLive()) return;
    running_ = true;
    scene().enlist(*this);
    guarded(typeName(), [this] { onEnable(); });
}

void Component::endRunning() {
    if (!running_) return;
    running_ = false;
    scene().delist(*this);
    guarded(typeName(), [this] { onDisable(); });
}

void Component::retire() {
    if (std::exchange(retiring_, true)) return;
    stopAllSequences();
    if (awake_) guarded(typeName(), [this] { onDestroy(); });
}

} // namespace pinvale
