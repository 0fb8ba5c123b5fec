/*
 * Keeps a Box2D world in step with the registered bodies and colliders. Adding or removing only
 * edits the lists and marks the world stale; `step` then updates it in place or rebuilds it,
 * pushes poses and velocities in, steps, pulls the results back, tests triggers at the new poses
 * and delivers the noted contacts. Parts point into `movers_` and fixtures hold indexes into
 * `parts_`, so neither vector may grow or be reordered between rebuilds.
 */
#include "platform/physics/Simulation.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "platform/scene/Scene.h"

namespace pinvale {
namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

// Zeroes the whole vector if either part is out of reach: (2e5, 3) becomes (0, 0), not (0, 3).
Vec2 tamed(Vec2 v) {
    return isWithinReach(v) ? v : Vec2(0);
}

float tamed(float value) {
    return tamed(Vec2(value)).x;
}

} // namespace

void Simulation::add(Body& body) {
    bodies_.push_back(&body);
    stale_ = true;
}

void Simulation::remove(Body& body) {
    std::erase(bodies_, &body);
    stale_ = true;
}

void Simulation::add(Collider& collider) {
    collider.simulationIndex_ = colliders_.size();
    colliders_.push_back(&collider);
    stale_ = true;
}

// Fills the gap with the last collider instead of shifting the rest: removing A from [A, B, C]
// leaves [C, B], with C's index now 0. Removing the last one just writes it over itself before the
// pop. The indexes must match `colliders_`, which is why rebuild renumbers after sorting.
void Simulation::remove(Collider& collider) {
    colliders_.back()->simulationIndex_ = collider.simulationIndex_;
    colliders_[collider.simulationIndex_] = colliders_.back();
    colliders_.pop_back();
    stale_ = true;
    contacts_.forget(collider);
}

void Simulation::step(Vec2 gravity) {
    // An update that gives up halfway leaves some parts refreshed, which does no harm, as rebuild
    // makes all of them again.
    if (stale_ || !updateInPlace()) rebuild();
    if (!movers_.empty()) {
        for (Mover& mover : movers_) pushMotion(mover);
        world_->SetGravity(toBox2d(tamed(gravity)));
        world_->Step(stepSeconds, velocityIterations, positionIterations);
        for (Mover& mover : movers_) pullMotion(mover);
        noteTriggers();
    }
    contacts_.deliver();
}

bool Simulation::Part::sameOutline() const {
    return offset == collider->offset && collider->hasOutline(outline);
}

// Makes the world shape afresh and records what it came from, so that later changes can be told
// apart. Axes (2, 0) and (0, 4) have determinant 8 and give the inverse columns (0.5, 0) and (0,
// 0.25). A flattened transform has no inverse; its zero columns make isRigidMotion refuse it.
void Simulation::Part::makeShape() {
    outline = collider->outline();
    offset = collider->offset;
    madeAt = object->transform();
    madeAtAngle = object->angle();
    const float determinant = cross(madeAt.xAxis, madeAt.yAxis);
    unmadeX = determinant == 0 ? Vec2(0) : Vec2(madeAt.yAxis.y, -madeAt.xAxis.y) / determinant;
    unmadeY = determinant == 0 ? Vec2(0) : Vec2(-madeAt.yAxis.x, madeAt.xAxis.x) / determinant;
    shape = Shape(*collider, madeAt);
    carried = false;
    placement.SetZero();
    placementAngle = 0;
}

bool Simulation::Part::refreshShape() {
    if (poseVersion == object->poseVersion() && sameOutline()) return false;
    poseVersion = object->poseVersion();
    makeShape();
    return true;
}

// On `Pose`, `shape` and `madeAt` stay as they were and only the placement is new, so rounding
// does not build up over many small moves. Without a fixture there is no body to carry the shape,
// so it is made again.
Simulation::WallChange Simulation::Part::refreshWall() {
    const bool sameShape = sameOutline();
    if (poseVersion == object->poseVersion() && sameShape) return WallChange::None;
    poseVersion = object->poseVersion();
    if (sameShape && fixture && isRigidMotion(object->transform())) return WallChange::Pose;
    makeShape();
    return WallChange::Shape;
}

/// Whether `now` is `madeAt` moved and turned, but for rounding; if so, sets the placement that carries it there.
bool Simulation::Part::isRigidMotion(const Affine& now) {
    constexpr float rounding = 1e-5f;
    if (unmadeX == Vec2(0) || !isWithinReach(now.origin)) return false;

    // The linear part of now × madeAt⁻¹, which must be a turn.
    const Vec2 x = now.vector(unmadeX);
    const Vec2 y = now.vector(unmadeY);
    // Unit columns at right angles rule out scale and skew, and the positive cross product rules
    // out mirroring. From an identity `madeAt`, a quarter turn gives x = (0, 1), y = (-1, 0) and
    // cross 1; a flip gives (-1, 0), (0, 1) and -1.
    const bool isTurn = std::abs(glm::dot(x, x) - 1) < rounding && std::abs(glm::dot(y, y) - 1) < rounding &&
                        std::abs(glm::dot(x, y)) < rounding && cross(x, y) > 0;
    if (!isTurn) return false;

    // The turn is the object's; Box2D's sine and cosine of it are checked against `x` once it is placed.
    placementAngle = toRadians(object->angle() - madeAtAngle);
    placement = toBox2d(now.origin);
    turnedX = x;
    return true;
}

void Simulation::Part::noteCarriedBounds() {
    // Box2D's bounds of the carried fixture, widened for the rounding of its own turn.
    constexpr float margin = 1e-4f;
    // These boxes are current only once SetTransform has moved the body. A chain has one for each
    // edge, other shapes just child 0.
    b2AABB box = fixture->GetAABB(0);
    if (fixture->GetType() == b2Shape::e_chain) {
        for (int child = 1; child < fixture->GetShape()->GetChildCount(); ++child) box.Combine(fixture->GetAABB(child));
    }
    carriedBounds = {fromBox2d(box.lowerBound) - margin, fromBox2d(box.upperBound) + margin};
}

const Shape& Simulation::Part::shapeNow() {
    if (!carried) return shape;
    if (madeNowVersion != object->poseVersion()) {
        madeNow = Shape(*collider, object->transform());
        madeNowVersion = object->poseVersion();
    }
    return madeNow;
}

// Takes the mover's position and angle out of the collider's world transform, leaving scale in.
// With the mover at (10, 0) turned by 90 degrees, a collider at (10, 2) is (0, 2) away, which
// turns back to (2, 0).
Shape Simulation::Part::shapeOnMover() const {
    const Affine& world = object->transform();
    const float turn = -mover->object->angle();
    const Vec2 origin = world.origin - Vec2(mover->object->position());
    return Shape(*collider, {rotated(world.xAxis, turn), rotated(world.yAxis, turn), rotated(origin, turn)});
}

/// Returns false when the world has to be made anew instead.
bool Simulation::updateInPlace() {
    if (std::ranges::any_of(bodies_, &Body::settingsChanged_)) return false;
    // Stores the new count while comparing the old one, so movers are looked up again only after
    // some reparenting.
    if (std::exchange(reparentings_, scene().reparentings()) != scene().reparentings()) {
        for (const Part& part : parts_) {
            if (part.mover != moverOf(*part.collider)) return false;
        }
    }
    for (Part& part : parts_) {
        if (!part.mover) {
            const WallChange change = part.refreshWall();
            // Checked after the refresh, since isSolid reads the new shape. A wall that gained or
            // lost its area, or changed to or from a trigger, needs a fixture made or dropped,
            // which only rebuild does.
            if (part.isSolid() != (part.fixture != nullptr)) return false;
            if (change != WallChange::None && part.fixture) placeWall(part, change);
            continue;
        }
        part.refreshShape();
        if (part.isSolid() != (part.fixture != nullptr)) return false;
        // A mover's shapes were already refreshed for the trigger tests, which hides a change made by a contact.
        if (part.fixture) updateFixture(part);
    }
    return true;
}

void Simulation::placeWall(Part& part, WallChange change) {
    b2Body& body = *part.fixture->GetBody();
    if (change == WallChange::Shape) {
        // The new shape is in world coordinates, so a pose left on the body from an earlier carry
        // would move it twice.
        body.SetTransform(b2Vec2(0, 0), 0);
        part.shape.copyTo(*part.fixture);
        return;
    }
    // A carried shape lies about its body's origin, which is where the object's is.
    if (!std::exchange(part.carried, true)) part.shape.shifted(-part.madeAt.origin).copyTo(*part.fixture);
    body.SetTransform(part.placement, part.placementAngle);

    // Under a mirrored parent the turn goes the other way: such a wall is made anew instead.
    constexpr float rounding = 1e-5f;
    const b2Rot& turn = body.GetTransform().q;
    // A turn's x column is its cosine and sine. If the object's angle rose by 30 degrees but a
    // mirrored parent turned it by -30, the sines are 0.5 and -0.5, and the wall is made again.
    // The second placeWall call cannot recurse further, as it takes the `Shape` branch.
    if (std::abs(turn.c - part.turnedX.x) < rounding && std::abs(turn.s - part.turnedX.y) < rounding) {
        return part.noteCarriedBounds();
    }
    part.makeShape();
    placeWall(part, WallChange::Shape);
}

void Simulation::updateFixture(Part& part) {
    if (part.mover) {
        const Shape carried = part.shapeOnMover();
        // Moving a body changes its colliders' world shapes but, rounding aside, not their shapes
        // relative to it. The loose comparison spares the fixture and the mass from needless
        // updates.
        if (!carried.exists() || carried.resembles(part.carriedShape)) return;
        part.carriedShape = carried;
        part.mover->massStale = true;
    }
    (part.mover ? part.carriedShape : part.shape).copyTo(*part.fixture);
}

void Simulation::rebuild() {
    stale_ = false;
    reparentings_ = scene().reparentings();
    // Replacing the old world frees its bodies and fixtures, so the pointers in `movers_` and
    // `parts_` dangle until both are cleared below.
    world_ = std::make_unique<b2World>(b2Vec2(0, 0));
    world_->SetAllowSleeping(false);
    world_->SetContactListener(this);

    std::ranges::sort(bodies_, {}, &Body::serial);
    movers_.clear();
    for (Body* body : bodies_) {
        body->settingsChanged_ = false;
        if (body->settings_.type != BodyType::Static)
            createMirror(movers_.emplace_back(Mover{body, body->object().get()}));
    }

    std::ranges::sort(colliders_, {}, &Collider::serial);
    parts_.clear();
    for (Collider* collider : colliders_) {
        collider->simulationIndex_ = parts_.size();
        // moverOf returns addresses inside `movers_`, so this has to wait until that vector is
        // complete.
        parts_.push_back({collider, collider->object().get(), moverOf(*collider)});
    }
    for (Part& part : parts_) {
        if (part.mover) {
            part.refreshShape();
        } else {
            part.refreshWall();
        }
        if (part.isSolid()) createFixture(part);
    }
}

void Simulation::createMirror(Mover& mover) {
    const BodySettings& settings = mover.body->settings_;
    b2BodyDef definition;
    definition.type = settings.type == BodyType::Dynamic ? b2_dynamicBody : b2_kinematicBody;
    definition.position = toBox2d(tamed(mover.object->position()));
    definition.angle = toRadians(mover.object->angle());
    definition.linearDamping = std::max(tamed(settings.linearDamping), 0.0f);
    definition.angularDamping = std::max(tamed(settings.angularDamping), 0.0f);
    definition.gravityScale = settings.gravityScale;
    definition.fixedRotation = settings.fixedRotation;
    definition.bullet = settings.bullet;
    definition.allowSleep = false;
    mover.mirror = world_->CreateBody(&definition);
    mover.poseVersion = mover.object->poseVersion();
}

void Simulation::createFixture(Part& part) {
    if (part.mover) part.carriedShape = part.shapeOnMover();

    // A wall's body stays at the origin, and its shape is in world coordinates.
    const b2BodyDef wall;
    b2FixtureDef definition;
    // By default Box2D gives no bounce to slow impacts; zero lets them bounce too.
    definition.restitutionThreshold = 0;
    definition.userData.pointer = static_cast<std::uintptr_t>(&part - parts_.data());
    part.fixture = part.mover ? part.carriedShape.attachTo(*part.mover->mirror, definition)
                              : part.shape.attachTo(*world_->CreateBody(&wall), definition);
}

Simulation::Mover* Simulation::moverOf(const Collider& collider) {
    if (movers_.empty()) return nullptr;
    const auto found = std::ranges::find(movers_, collider.body().get(), &Mover::body);
    return found == movers_.end() ? nullptr : &*found;
}

/// Spreads the body's set mass evenly over its solid shapes.
void Simulation::updateMass(Mover& mover) {
    constexpr float leastMass = 1e-4f;
    constexpr float leastSpread = 1e-4f;

    // Sums areas and moments about the body's origin at density 1. A circle of radius 1 at (2, 0)
    // has area π and moment 4.5π, so the spread is 4.5 and a mass of 2 gets inertia 9. Chains have
    // no mass in Box2D; with nothing else, the centre is the origin and the spread 1.
    float area = 0;
    float moment = 0;
    Vec2 center(0);
    for (const Part& part : parts_) {
        if (part.mover != &mover || !part.fixture || !part.carriedShape.exists()) continue;
        b2MassData share;
        part.fixture->GetShape()->ComputeMass(&share, 1);
        area += share.mass;
        moment += share.I;
        center += fromBox2d(share.center) * share.mass;
    }
    if (area > 0) center /= area;

    // Box2D insists on some inertia about the centre, which rounding could eat.
    const float spread =
        std::max(area > 0 ? moment / area : 1, glm::dot(center, center) * (1 + leastSpread) + leastSpread);
    const float mass = std::max(tamed(mover.body->settings_.mass), leastMass);
    const b2MassData total{mass, toBox2d(center), mass * spread};
    mover.mirror->SetMassData(&total);
}

void Simulation::pushMotion(Mover& mover) {
    Body& body = *mover.body;
    if (mover.poseVersion != mover.object->poseVersion()) {
        mover.mirror->SetTransform(toBox2d(tamed(mover.object->position())), toRadians(mover.object->angle()));
    }
    // Comes before the velocities, because SetMassData moves the centre of mass and adjusts the
    // linear velocity to suit.
    if (std::exchange(mover.massStale, false)) updateMass(mover);
    mover.mirror->SetLinearVelocity(toBox2d(tamed(body.velocity_)));
    mover.mirror->SetAngularVelocity(body.settings_.fixedRotation ? 0 : toRadians(tamed(body.angularVelocity_)));
    mover.mirror->ApplyForceToCenter(toBox2d(tamed(std::exchange(body.force_, Vec2(0)))), true);
}

void Simulation::pullMotion(Mover& mover) {
    const b2Body& mirror = *mover.mirror;
    mover.body->velocity_ = fromBox2d(mirror.GetLinearVelocity());
    mover.body->angularVelocity_ = toDegrees(mirror.GetAngularVelocity());

    // A body at rest keeps the pose that code gave it, to the bit.
    const Vec2 position = fromBox2d(mirror.GetPosition());
    if (position != Vec2(mover.object->position())) mover.object->setPosition(position);
    if (mirror.GetAngle() != toRadians(mover.object->angle())) mover.object->setAngle(toDegrees(mirror.GetAngle()));
    // Counts the writes above as already known, or the next pushMotion would take them for a move
    // made by code.
    mover.poseVersion = mover.object->poseVersion();
}

void Simulation::noteTriggers() {
    movingParts_.clear();
    triggerParts_.clear();
    for (Part& part : parts_) {
        if (part.mover) {
            part.refreshShape();
            movingParts_.push_back(&part);
        }
        if (part.collider->isTrigger()) triggerParts_.push_back(&part);
    }
    // Solid meets solid in the step itself. Both lists keep the order of parts_, which is the order of the notes.
    for (const Part* moving : movingParts_) {
        const auto meet = [&](Part& other) {
            // Skips the part itself and others on the same mover; a wall's mover is null, so walls
            // pass. Bounds come first, because shapeNow may have to build a shape.
            if (other.mover == moving->mover || !moving->shape.bounds().overlaps(other.boundsNow())) return;
            if (moving->collider->isIgnoring(*other.collider) || !moving->shape.overlaps(other.shapeNow())) return;
            contacts_.note(*moving->collider, moving->isBall(), *other.collider, other.isBall());
        };
        if (moving->collider->isTrigger()) {
            std::ranges::for_each(parts_, meet);
        } else {
            for (Part* other : triggerParts_) meet(*other);
        }
    }
}

void Simulation::PreSolve(b2Contact* contact, const b2Manifold* /*previous*/) {
    const Part& a = parts_[contact->GetFixtureA()->GetUserData().pointer];
    const Part& b = parts_[contact->GetFixtureB()->GetUserData().pointer];
    // Box2D enables a contact again whenever it updates it, so this must be repeated at each call.
    if (a.collider->isIgnoring(*b.collider)) return contact->SetEnabled(false);

    contact->SetFriction(b2MixFriction(a.collider->friction, b.collider->friction));
    contact->SetRestitution(b2MixRestitution(a.collider->restitution, b.collider->restitution));
    contacts_.note(*a.collider, a.isBall(), *b.collider, b.isBall());
}

} // namespace pinvale
