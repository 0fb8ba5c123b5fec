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

    /// How a solid wall's fixture must follow its object.
    enum class WallChange { None, Pose, Shape };

    struct Part {
        Collider* collider;
        Object* object;
        Mover* mover; ///< Null for a wall.

        // What `shape` was made from.
        std::uint32_t poseVersion = 0;
        Collider::Outline outline{};
        Vec2 offset{0};
        Affine madeAt{};
        float madeAtAngle = 0;       ///< The object's, in degrees.
        Vec2 unmadeX{0}, unmadeY{0}; ///< The columns of the inverse of madeAt's linear part.

        /// In the world, where `madeAt` placed it. A solid wall that has only moved or turned since is carried
        /// from there by its body, as `placement` says, so that its polygon and normals need not be made again.
        Shape shape{};
        bool carried = false; ///< Its fixture holds `shape` moved to lie about madeAt's origin.
        b2Vec2 placement{0, 0};
        float placementAngle = 0; ///< Radians.
        Vec2 turnedX{1, 0};       ///< Where the turn from madeAt takes the x axis.
        Rect carriedBounds{};
        Shape carriedShape{}; ///< As its mover's fixture has it.
        b2Fixture* fixture = nullptr;

        bool isSolid() const { return shape.exists() && !collider->isTrigger(); }
        bool isBall() const { return mover && mover->body->settings().bullet; }
        /// Returns whether the shape may have changed.
        bool refreshShape();
        WallChange refreshWall();
        /// Where it is now. For a carried wall that is made on demand, for the few that a trigger meets.
        const Shape& shapeNow();
        /// Holds shapeNow's bounds, or a little more.
        const Rect& boundsNow() const { return carried ? carriedBounds : shape.bounds(); }
        void noteCarriedBounds();
        Shape shapeOnMover() const;
        bool sameOutline() const;
        bool isRigidMotion(const Affine& now);
        void makeShape();

        Shape madeNow{}; ///< What shapeNow made, and at which pose.
        std::uint32_t madeNowVersion = 0;
    };

    bool updateInPlace();
    void updateFixture(Part& part);
    void placeWall(Part& part, WallChange change);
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
    std::vector<Part*> movingParts_, triggerParts_; ///< Of this step's trigger tests.
    Contacts contacts_;
};

} // namespace pinvale
