#pragma once

#include "play/obstacles/Registered.h"

namespace pinvale {

/// One portal of a pair. It is as wide as its x axis and faces its +y; child 1 is its solid back.
class TereportObstacle : public Registered<TereportObstacle, &Movement2::tereportObstacles> {
public:
    Ref<TereportObstacle> otherTeleport; ///< Set by the builder, unless the template has set it. May stay empty.
    Ref<Object> teleportationPoint;      ///< Where bodies come out.
    bool teleported = false;

    void ResetObject();

    void onEnable() override;
    void onFrame() override;
    void onTriggerBegin(Ref<Collider> other) override { TeleportAction(*other); }
    void onTriggerStay(Ref<Collider> other) override;

private:
    Object& back() const { return *object()->child(1); }
    void TeleportAction(const Collider& collider);
    /// Where `body` is in this portal's own frame, held within its mouth.
    Vec2 offsetOf(const Object& body) const;
    void spawnObject(const Collider& collider, Vec2 spawnDistance, float sourceAngle);

    float teleportCooldown = 0;
};

/// On a portal's back: a hit there starts the portal's point path.
class teleportBack : public Component {
public:
    void onContactBegin(Ref<Collider> other) override;
};

} // namespace pinvale
