#pragma once

#include "platform/scene/Object.h"

namespace pinvale {

enum class BodyType { Static, Kinematic, Dynamic };

struct BodySettings {
    BodyType type = BodyType::Dynamic;
    float mass = 1; ///< A set number, whatever the colliders are. Kept above 0.
    float linearDamping = 0;
    float angularDamping = 0;
    float gravityScale = 1;
    bool fixedRotation = false;
    bool bullet = false; ///< A ball: never tunnels, and hears of a contact after the obstacle does.
};

/// Lets physics move its object. It carries the colliders on that object and on descendants that have no body of
/// their own. Move it like any object: a pose set by code goes into the simulation before the next step, keeping the
/// velocity. Nothing sleeps.
class Body : public Component {
public:
    explicit Body(BodySettings settings = {}) : settings_(settings) {}
    Body(const Body& original) : Component(original), settings_(original.settings_) {}

    const BodySettings& settings() const { return settings_; }
    void setType(BodyType type);
    void setMass(float mass);
    void setLinearDamping(float damping);
    void setAngularDamping(float damping);
    void setGravityScale(float scale);
    void setFixedRotation(bool fixed);

    /// Units a second. Hiding the object stops it.
    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 velocity) { velocity_ = velocity; }
    /// Degrees a second.
    float angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(float velocity) { angularVelocity_ = velocity; }

    /// Acts during exactly the next step, changing the velocity by force × stepSeconds / mass.
    void addForce(Vec2 force) { force_ += force; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class Simulation;

    BodySettings settings_;
    bool settingsChanged_ = false;
    Vec2 velocity_{0};
    float angularVelocity_ = 0;
    Vec2 force_{0};
};

} // namespace pinvale
