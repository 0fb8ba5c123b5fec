#pragma once

#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <memory>
#include <vector>

#include "platform/physics/Contacts.h"
#include "platform/physics/Shape.h"

namespace pinvale {

/// Mirrors the running bodies and colliders in a Box2D world.
///
/// The components hold all the state. Poses and sizes are updated in place, but whenever a shape comes or goes the
/// world is made anew, in the order of the components' ages. That is rare and cheap, and it leaves no history in
/// Box2D's broad phase, so a shot flies the same whatever was built and destroyed before. Triggers never enter the
/// world: they are tested after the step, against the poses that the handlers will see.
class Simulation : private b2ContactListener {
public:
    void add(Body& body);
    void remove(Body& body);
    void add(Collider& collider);
    void remove(Collider& collider);

    const std::vector<Collider*>& colliders() const { return colliders_; }

    void step(Vec2 gravity);

private:
    /// A kinematic or dynamic body.
    struct Mover {
        Body* body = nullptr;
        Object* object = nullptr;
        b2Body* mirror = nullptr;
        std::uint32_t poseVersion = 0;
        bool massStale = true;
    };

    struct Part {
        Collider* collider;
        Object* object;
        Mover* mover; ///< Null for a wall.

        // What `shape` was made from.
        std::uint32_t poseVersion = 0;
        Collider::Outline outline{};
        Vec2 offset{0};

        Shape shape{};        ///< In the world.
        Shape carriedShape{}; ///< As its mover's fixture has it.
        b2Fixture* fixture = nullptr;

        bool isSolid() const { return shape.exists() && !collider->isTrigger(); }
        bool isBall() const { return mover && mover->body->settings().bullet; }
        /// Returns whether the shape may have changed.
        bool refreshShape();
        Shape shapeOnMover() const;
    };

    bool updateInPlace();
    void updateFixture(Part& part);
    void rebuild();
    void createMirror(Mover& mover);
    void createFixture(Part& part);
    Mover* moverOf(const Collider& collider);
    void updateMass(Mover& mover);
    void pushMotion(Mover& mover);
    void pullMotion(Mover& mover);
    void noteTriggers();

    void PreSolve(b2Contact* contact, const b2Manifold* previous) override;

    std::vector<Body*> bodies_;
    std::vector<Collider*> colliders_;
    bool stale_ = true;
    std::uint64_t reparentings_ = 0;

    std::unique_ptr<b2World> world_;
    std::vector<Mover> movers_;
    std::vector<Part> parts_;
    Contacts contacts_;
};

} // namespace pinvale
