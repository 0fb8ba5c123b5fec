/*
 * Holds the settings and motion that code gives a body, and enters it in or removes it from the
 * simulation as it is switched on or off. Setters raise settingsChanged_ only when a value really
 * differs, and never lower it.
 */
#include "platform/physics/Body.h"

#include "platform/physics/Simulation.h"

namespace pinvale {
namespace {

template <class T>
bool changeTo(T& setting, T value) {
    // exchange stores the new value and returns the old one, which is then compared.
    return std::exchange(setting, value) != value;
}

} // namespace

void Body::setType(BodyType type) {
    settingsChanged_ |= changeTo(settings_.type, type);
    if (type != BodyType::Static) return;
    // A static body does not move, so leftover motion is dropped and cannot return with a later
    // change of type.
    velocity_ = force_ = Vec2(0);
    angularVelocity_ = 0;
}

void Body::setMass(float mass) {
    settingsChanged_ |= changeTo(settings_.mass, mass);
}

void Body::setLinearDamping(float damping) {
    settingsChanged_ |= changeTo(settings_.linearDamping, damping);
}

void Body::setAngularDamping(float damping) {
    settingsChanged_ |= changeTo(settings_.angularDamping, damping);
}

void Body::setGravityScale(float scale) {
    settingsChanged_ |= changeTo(settings_.gravityScale, scale);
}

void Body::setFixedRotation(bool fixed) {
    settingsChanged_ |= changeTo(settings_.fixedRotation, fixed);
}

void Body::onEnable() {
    physics().simulation_->add(*this);
}

void Body::onDisable() {
    velocity_ = force_ = Vec2(0);
    angularVelocity_ = 0;
    // Physics may already be gone when the scene is torn down.
    if (Physics::exists()) physics().simulation_->remove(*this);
}

} // namespace pinvale
