/*
 * Predicts where a shot goes without running the engine. A Forecast turns a level into a flat list
 * of pieces, each a simple shape with a role and a carrier that gives its place at a given time,
 * and then links those that work in pairs. Each call of fly starts a Tracer, which keeps
 * everything that changes during the flight, so the Forecast itself stays as it was built. The
 * Tracer steps the ball by the distance to the nearest piece, lets the pieces it touches act by
 * their roles, and records the course in a Flight.
 */
#include "drive/Forecast.h"

#include <algorithm>

#include "levelcode/MovementCurves.h"
#include "levelcode/ObjectSizes.h"

namespace pinvale::drive {
namespace {

// Pieces are measured by their half sizes.
constexpr Vec2 plank = objectSize::plank / 2.0f;

// The axis is a unit vector, the cosine and sine of the angle; a longer one would also stretch.
// With its y negated it turns back, which is how points get into a piece's own frame.
Vec2 turnedBy(Vec2 v, Vec2 axis) {
    return {v.x * axis.x - v.y * axis.y, v.x * axis.y + v.y * axis.x};
}

/// Walks the centre of curvature towards the point; three rounds are exact to the eye.
Vec2 nearestOnEllipse(Vec2 point, Vec2 radii) {
    const Vec2 corner = glm::abs(point);
    const float spread = radii.x * radii.x - radii.y * radii.y;
    Vec2 unit = direction(45);
    for (int round = 0; round < 3; ++round) {
        const Vec2 center = Vec2(spread, -spread) * unit * unit * unit / radii;
        const Vec2 onCurve = center + normalized(corner - center) * glm::distance(radii * unit, center);
        unit = normalized(glm::clamp(onCurve / radii, 0.0f, 1.0f));
    }
    // copysign gives 1 for a coordinate of 0, where a sign of 0 would wipe out that half of the
    // result.
    return radii * unit * Vec2(std::copysign(1.0f, point.x), std::copysign(1.0f, point.y));
}

const ObjectDescription* groupOf(const LevelDescription& level, int member) {
    for (const ObjectDescription& object : level.objects) {
        if (object.kind == ObjectKind::Group && std::ranges::count(object.links, member) > 0) return &object;
    }
    return nullptr;
}

bool waitsForButton(const LevelDescription& level, int index) {
    return std::ranges::any_of(level.objects, [index](const ObjectDescription& object) {
        return isActionButton(object.kind) && std::ranges::count(object.links, index) > 0;
    });
}

} // namespace

std::vector<WallSpan> frameWalls(const LevelDescription& level) {
    if (level.hasCustomFrame()) return traceOutline(level.frame).segments;
    using enum ExitSide;
    // addFrame compares places in this list with the value of exit.side, so the order has to
    // follow ExitSide.
    return {classicSide(Left), classicSide(Right), classicSide(Bottom), classicSide(Top)};
}

WallSpan exitSpan(const LevelDescription& level) {
    const ExitDescription& exit = level.exit;
    if (!level.hasCustomFrame()) {
        return {classicExitPoint(exit.side, exit.position), classicSide(exit.side).angle, exit.halfLength};
    }
    const WallSpan segment = frameWalls(level).at(exit.segment);
    return {segment.at(exit.position), segment.angle, exit.halfLength};
}

Forecast::Pose Forecast::Piece::poseAt(float time) const {
    Vec2 origin = carrier.position;
    if (carrier.legSeconds > 0) {
        // Goes to and fro at constant speed: after 0, 0.5, 1, 1.5 and 2 legs the share of the
        // travel is 0, 0.5, 1, 0.5 and 0. headStart is counted in legs too.
        origin += carrier.travel * (1 - std::abs(std::fmod(carrier.headStart + time / carrier.legSeconds, 2.0f) - 1));
    }
    const Vec2 axis = direction(carrier.angle + carrier.spin * time);
    return {origin + turnedBy(local.center, axis), turnedBy(local.axis, axis)};
}

Vec2 Forecast::Piece::nearestTo(Vec2 point, float time) const {
    const Pose pose = carrier.moves() ? poseAt(time) : resting;
    Vec2 near = turnedBy(point - pose.center, {pose.axis.x, -pose.axis.y});
    if (shape == Shape::Box) {
        // A point inside comes back unchanged, so its distance to the piece is 0 and not negative.
        near = glm::clamp(near, -halfSize, halfSize);
    } else if (glm::length(near / halfSize) > 1) {
        near = shape == Shape::Disc ? glm::normalize(near) * halfSize.x : nearestOnEllipse(near, halfSize);
    }
    return pose.center + turnedBy(near, pose.axis);
}

Forecast::Forecast(const LevelDescription& level, Handiwork handiwork, Exit exit)
    : holder_(level.ballHolder), bounces_(level.bounces), handiwork_(handiwork) {
    addFrame(level, exit);
    for (int index = 0; index < std::ssize(level.objects); ++index) {
        if (!(handiwork.removed & objectBit(index))) addObject(level, index);
    }
    for (Piece& piece : pieces_) {
        piece.resting = piece.poseAt(0);
        hasMotion_ |= piece.carrier.moves();
    }
    pairUp();
}

void Forecast::addFrame(const LevelDescription& level, Exit exit) {
    const auto add = [&](Role role, const WallSpan& span, int wall, float halfThickness = wallHalfThickness) {
        // Here the owner is a wall's number and not an object's, so it must not go into an
        // ObjectSet.
        pieces_.push_back({role, Shape::Box, {span.halfLength, halfThickness}, wall, {}, {span.center, span.angle}});
    };
    const std::vector<WallSpan> walls = frameWalls(level);
    const int exitWall = level.hasCustomFrame() ? level.exit.segment : static_cast<int>(level.exit.side);
    for (int wall = 0; wall < std::ssize(walls); ++wall) {
        if (exit == Exit::None || wall != exitWall) {
            add(Role::Frame, walls[wall], wall);
            continue;
        }
        const WallSpan gap = exitSpan(level);
        for (const WallSpan& rest : cutSegment(walls[wall], gap)) add(Role::Frame, rest, wall);
        // The barrier has to stand before the finish in the list: when both are touched in the
        // same round, a closed exit must fail the flight before the finish can solve it.
        add(Role::Barrier, gap, wall);
        add(Role::Finish, gap, wall, 0.02f);
    }
}

Forecast::Carrier Forecast::carrierOf(const ObjectDescription& object) {
    constexpr float fastestPointPath = 5;
    constexpr float slidingSpeed = 0.03f / 0.017f;
    Carrier carrier{object.position, object.rotation};
    if (object.kind == ObjectKind::SlidingWall) {
        // Slides from x -1 to 1. An object at x 0 has a head start of half a leg, so at time 0 it
        // is where the level puts it.
        carrier = {{-1, object.position.y}, object.rotation, {2, 0}, 2 / slidingSpeed, (1 + object.position.x) / 2};
    } else if (object.pointPath && object.pointPath->points.size() > 1) {
        // Runs between the first two points. 2 units at a path speed of 0.5 take 2 / (5 * 0.5) =
        // 0.8 s; two equal points give 0, which poseAt takes as standing still.
        const PointPath& path = *object.pointPath;
        carrier.position = path.points[0];
        carrier.travel = path.points[1] - path.points[0];
        carrier.legSeconds = glm::length(carrier.travel) / (fastestPointPath * path.speed);
    } else if (object.motion) {
        const Motion& motion = *object.motion;
        carrier.spin = getRotationYV2(motion.spin) * (motion.spinDirection == 1 ? -1.0f : 1.0f);
        if (motion.keyframes.size() < 2) return carrier;
        carrier.position = motion.keyframes[0].position;
        carrier.travel = motion.keyframes[1].position - carrier.position;
        carrier.legSeconds = GetTimeY(motion.keyframes[1].time);
    }
    return carrier;
}

void Forecast::addObject(const LevelDescription& level, int index) {
    const ObjectDescription& object = level.objects[index];
    const ObjectDescription* group = groupOf(level, index);
    // A member's position and rotation are relative to its group, whose carrier moves it. An
    // object of its own leaves the base at its default and has its place in the carrier.
    const Pose base = group ? Pose{object.position, direction(object.rotation)} : Pose{};
    // Anything linked to an action button is taken to stand still.
    const Carrier carrier =
        waitsForButton(level, index) ? Carrier{object.position, object.rotation} : carrierOf(group ? *group : object);
    const Vec2 scale = object.scale;

    const auto add = [&](Role role, Shape shape, Vec2 halfSize, Vec2 offset = Vec2(0), float angle = 0) -> Piece& {
        const Pose local{base.center + turnedBy(offset, base.axis), turnedBy(direction(angle), base.axis)};
        // The reference holds only until the next piece is added, which may move the list.
        Piece& piece = pieces_.emplace_back(Piece{role, shape, halfSize, index, local, carrier});
        // Lets visit count the object as used when the ball merely passes close by.
        piece.dodged = carrier.moves() || role == Role::Deadly || object.kind == ObjectKind::Peg;
        return piece;
    };
    const auto box = [&](Role role, Vec2 halfSize) -> Piece& { return add(role, Shape::Box, halfSize * scale); };
    const auto disc = [&](Role role, float radius) { add(role, Shape::Disc, Vec2(radius * scale.x)); };
    const auto portal = [&](Vec2 place, float angle) {
        // A portal's template is stretched to its width, not to its depth.
        const Vec2 stretch{objectSize::portalHalfWidth, 1};
        add(Role::Portal, Shape::Box, stretch * objectSize::portalMouth / 2.0f * scale, place, angle);
        // Lies behind the mouth. It has no case of its own in touch and bounces the ball like a
        // solid.
        add(Role::PortalBack, Shape::Box, stretch * objectSize::portalBack / 2.0f * scale,
            place - direction(angle + 90) * objectSize::portalBackDepth, angle);
    };

    using enum ObjectKind;
    switch (object.kind) {
    case Wall:
    case Lever:
        box(Role::Solid, plank);
        break;
    case Paddle:
    case TurnableWall:
        box(Role::Solid, objectSize::thickPlank / 2.0f);
        break;
    case SlidingWall:
        box(Role::Solid, objectSize::slidingWall / 2.0f);
        break;
    case RoundWall:
        disc(Role::Solid, objectSize::roundWallRadius);
        break;
    case Peg:
        disc(Role::Solid, objectSize::pegRadius);
        break;
    case Ellipse:
        add(Role::Solid, Shape::Ellipse, objectSize::ellipse / 2.0f * scale);
        break;
    case Cross: {
        const Vec2 arm = objectSize::crossArm / 2.0f;
        box(Role::Solid, arm);
        box(Role::Solid, {arm.y, arm.x});
        break;
    }
    case Triangle:
        // Each edge joins a corner to the one 120 degrees on. The corners are scaled first, so a
        // stretched triangle keeps its edges joined.
        for (const float corner : {90.0f, 210.0f, 330.0f}) {
            const float radius = objectSize::triangleRadius;
            const WallSpan edge =
                segmentBetween(direction(corner) * radius * scale, direction(corner + 120) * radius * scale);
            add(Role::Solid, Shape::Box, {edge.halfLength, 0}, edge.center, edge.angle);
        }
        break;
    case NeutralWall:
        box(Role::Uncounted, plank);
        break;
    case AdditionBlock:
        box(Role::Uncounted, objectSize::additionBlock / 2.0f);
        break;
    case Laser:
        box(Role::Deadly, objectSize::beam / 2.0f);
        break;
    case DisappearingWall:
        box(Role::Vanishing, plank);
        break;
    case AppearingWall:
        // Lets the ball through once; visit turns it on when the ball has left.
        box(Role::Appearing, plank).startsOn = false;
        break;
    case SwitchingWall:
    case SwitchingGhost:
        box(Role::Switching, plank).startsOn = object.kind == SwitchingWall;
        break;
    case ActivationPiece:
        box(Role::HeldSolid, plank);
        break;
    case DeactivationPiece:
        box(Role::HeldOpen, plank);
        break;
    case Key:
        disc(Role::Key, objectSize::keyRadius);
        break;
    case Door: {
        using namespace objectSize;
        box(Role::DoorBeam, Vec2(doorHalfOpening, 1) * beam / 2.0f).startsOn = !handiwork_.doorsOpen;
        const Vec2 bar = doorBar / 2.0f, post = doorPost / 2.0f;
        for (const float hand : {-1.0f, 1.0f}) {
            add(Role::Solid, Shape::Box, {bar.x * scale.x, bar.y}, {hand * (doorHalfOpening + bar.x) * scale.x, 0});
            // The post stands across the bar's end.
            add(Role::Solid, Shape::Box, {post.y, post.x},
                {hand * ((doorHalfOpening + doorBar.x) * scale.x - doorPostInset), 0});
        }
        break;
    }
    case TwinPortal:
        // Adds both mouths in a row, so pairUp joins them to each other unless an earlier portal
        // still waits for a partner.
        portal({0, -objectSize::twinPortalLeap}, 180);
        [[fallthrough]];
    case Portal:
    case SecondPortal:
        portal({0, 0}, 0);
        break;
    case Mirror:
        box(Role::Mirror, objectSize::mirrorPane / 2.0f);
        break;
    case Minimizer:
        disc(Role::Minimizer, objectSize::minimizerRadius);
        break;
    case StopSpot:
        disc(Role::StopSpot, objectSize::stopSpotRadius);
        break;
    case Group:
        break;
    default:
        disc(Role::Inert, 0.32f);
    }
}

void Forecast::pairUp() {
    const auto link = [this](Role first, Role second) {
        int waiting = -1;
        for (int index = 0; index < std::ssize(pieces_); ++index) {
            // Checked before the other branch, so that equal roles pair up in order: portals at 4,
            // 7, 9 and 12 become 4-7 and 9-12. Of several keys before a door the last one opens
            // it.
            if (waiting >= 0 && pieces_[index].role == second) {
                pieces_[waiting].partner = index;
                pieces_[index].partner = std::exchange(waiting, -1);
            } else if (pieces_[index].role == first) {
                waiting = index;
            }
        }
    };
    link(Role::Portal, Role::Portal);
    link(Role::Switching, Role::Switching);
    link(Role::Key, Role::DoorBeam);
}

float Forecast::clearance(Vec2 point, ObjectSet except) const {
    constexpr int samples = 24;
    constexpr float sampleSeconds = 0.19f;
    float least = 100;
    for (const Piece& piece : pieces_) {
        if (piece.role <= Role::Finish || (except & objectBit(piece.owner))) continue;
        for (int sample = 0; sample < (piece.carrier.moves() ? samples : 1); ++sample) {
            least = std::min(least, glm::distance(point, piece.nearestTo(point, sampleSeconds * sample)));
        }
    }
    return least;
}

float Forecast::frameClearance(Vec2 point) const {
    float least = 100;
    for (const Piece& piece : pieces_) {
        if (piece.role <= Role::Finish) least = std::min(least, glm::distance(point, piece.nearestTo(point, 0)));
    }
    return least;
}

/// One flight. The ball advances by the distance to the nearest piece, so it never skips one.
class Forecast::Tracer {
public:
    Tracer(const Forecast& forecast, const ShotPlan& plan)
        : forecast_(forecast), pieces_(forecast.pieces_), plan_(plan), states_(pieces_.size()) {
        for (std::size_t i = 0; i < pieces_.size(); ++i) states_[i].on = pieces_[i].startsOn;
    }

    Flight run() {
        constexpr float longestFlight = 45;
        constexpr float shortestStep = 0.008f;
        launch(forecast_.holder_.position, forecast_.holder_.scale, plan_.time);
        while (!over_ && flight_.distance < longestFlight) {
            float room = 1;
            for (int i = 0; i < std::ssize(pieces_) && !over_; ++i) room = std::min(room, visit(i));
            // The rooms measured before a jump belong to the old place, so only the shortest step
            // is taken.
            if (std::exchange(jumped_, false)) room = 0;
            // With moving pieces about, one may come closer during the step, so only 0.6 of the
            // room is used: 0.3 of 0.5. The shortest step keeps the ball from stalling at a
            // contact.
            const float step = std::max(forecast_.hasMotion_ ? room * 0.6f : room, shortestStep);
            position_ += heading_ * step;
            flight_.distance += step;
            flight_.endTime += step / speed_;
        }
        return std::move(flight_);
    }

private:
    static constexpr float fullRadius = 0.2f;

    struct State {
        bool on = true;
        bool touching = false;
        float clearUntil = 0; ///< The ball cannot reach it before it has flown this far.
    };

    void launch(Vec2 from, float ringRadius, float pressTime) {
        constexpr float hold = 0.1f;
        constexpr float speedPerPull = 10;
        const float longestPull = ringRadius - fullRadius;
        // Each launch takes the next angle, so there must be one left.
        heading_ = direction(plan_.angles[flight_.gestures.size()]);
        // The ball follows the finger less and less: with a pull of 0.75 it sits at 0.75 of the
        // longest pull, and the finger at 2 * (1 - 0.5) = 1 times that length. The pull must not
        // exceed 1, or the root has no value.
        const float fingerReach = 2 * longestPull * (1 - std::sqrt(1 - plan_.pull));
        flight_.gestures.push_back({pressTime, from, from - heading_ * fingerReach, hold});
        // A ring of radius 0.7 and a pull of 0.75 give 10 * 0.5 * 0.75 = 3.75 units per second.
        // The pull must be above 0, since run divides by the speed.
        speed_ = speedPerPull * longestPull * plan_.pull;
        radius_ = fullRadius;
        launchTime_ = flight_.endTime = pressTime + hold;
        jumpTo(from - heading_ * longestPull * plan_.pull);
    }

    void jumpTo(Vec2 place) {
        position_ = place;
        jumped_ = true;
        // What was known to be clear was measured from the old place, and before a launch perhaps
        // with a smaller ball.
        for (State& state : states_) state.clearUntil = 0;
    }

    void end(Flight::End how) {
        flight_.end = how;
        over_ = true;
    }

    /// Lets the piece act on the ball, and tells how far the ball may go before it has to be asked again.
    float visit(int index) {
        constexpr float closeShave = 0.4f;
        constexpr float stepInside = 0.04f;
        const Piece& piece = pieces_[index];
        State& state = states_[index];
        if (piece.role == Role::Inert) return 1;
        // A still piece 3 away at distance 10 is clear until 13: at 12 the answer is 1 without any
        // geometry, and from 12.6 on it is measured again. Moving pieces keep 0 and are measured
        // each time.
        if (state.clearUntil - flight_.distance > closeShave) return state.clearUntil - flight_.distance;

        const Vec2 away = position_ - piece.nearestTo(position_, flight_.endTime);
        // A mirror acts on the centre of the ball, not on its edge.
        const float gap = glm::length(away) - (piece.role == Role::Mirror ? 0.02f : radius_);
        if (!piece.carrier.moves()) state.clearUntil = flight_.distance + gap;
        if (piece.dodged && gap < closeShave) use(piece);

        const bool wasTouching = std::exchange(state.touching, gap <= 0);
        if (state.touching) touch(index, normalized(away), !wasTouching);
        if (wasTouching && !state.touching && piece.role == Role::Appearing) state.on = true;
        return state.touching ? stepInside : gap;
    }

    void use(const Piece& piece) { flight_.used |= objectBit(piece.owner); }

    bool buttonIsHeld() const {
        // Counted from the latest launch, so a new one lets go of the button.
        const auto& after = forecast_.handiwork_.holdAfter;
        return after && flight_.endTime > launchTime_ + *after;
    }

    void touch(int index, Vec2 normal, bool begins) {
        const Piece& piece = pieces_[index];
        bool& on = states_[index].on;
        const bool exitIsOpen = flight_.bounces == forecast_.bounces_;
        switch (piece.role) {
        case Role::Barrier:
            if (!exitIsOpen) end(Flight::End::Failed);
            break;
        case Role::Finish:
            end(Flight::End::Solved);
            break;
        case Role::Deadly:
            end(Flight::End::Failed);
            break;
        case Role::DoorBeam:
            on ? end(Flight::End::Failed) : use(piece);
            break;
        case Role::Vanishing:
            if (on && bounce(piece, normal)) on = false;
            break;
        case Role::Appearing:
            if (on) bounce(piece, normal);
            break;
        case Role::Switching:
            if (on && bounce(piece, normal) && piece.partner >= 0) std::swap(on, states_[piece.partner].on);
            break;
        case Role::HeldSolid:
            if (buttonIsHeld()) bounce(piece, normal);
            break;
        case Role::HeldOpen:
            if (buttonIsHeld() || !bounce(piece, normal)) use(piece);
            break;
        case Role::Key:
            if (piece.partner >= 0) states_[piece.partner].on = false;
            use(piece);
            break;
        case Role::Minimizer:
            // The contact lasts for several steps, but the radius is halved only once: 0.2 becomes
            // 0.1.
            if (std::exchange(on, false)) radius_ /= 2;
            use(piece);
            break;
        case Role::Mirror:
            // Reflecting by the axis, not the normal, lets the ball through and swaps its
            // direction along the pane: with axis (1, 0) a heading of (0.6, 0.8) becomes (-0.6,
            // 0.8). This happens only at the first touch, or the next step would turn it back.
            if (begins) heading_ = glm::reflect(heading_, piece.poseAt(flight_.endTime).axis);
            use(piece);
            break;
        case Role::Portal:
            enterPortal(piece);
            break;
        case Role::StopSpot:
            reachStopSpot(index);
            break;
        default:
            bounce(piece, normal);
        }
    }

    /// False for a ball that is leaving already.
    bool bounce(const Piece& piece, Vec2 normal) {
        // The ball may still overlap the piece for a while after a bounce; without this it would
        // be turned back into it.
        if (glm::dot(heading_, normal) >= 0) return false;
        if (piece.role == Role::Frame) {
            flight_.frameHits.push_back({piece.owner, position_, heading_, flight_.bounces, flight_.obstacleBounces,
                                         flight_.used, flight_.distance});
        } else {
            use(piece);
            ++flight_.obstacleBounces;
        }
        heading_ = glm::reflect(heading_, normal);
        // With 3 bounces asked for, the fourth one that counts fails the flight.
        if (piece.role != Role::Uncounted && ++flight_.bounces > forecast_.bounces_) end(Flight::End::Failed);
        return true;
    }

    void enterPortal(const Piece& portal) {
        const Pose in = portal.poseAt(flight_.endTime);
        const Vec2 intoLocal{in.axis.x, -in.axis.y};
        const Vec2 heading = turnedBy(heading_, intoLocal);
        const Vec2 offset = turnedBy(position_ - in.center, intoLocal);
        // Only a ball in front of the mouth and heading into it enters. One that has just come out
        // heads away, so the partner does not send it back.
        if (portal.partner < 0 || heading.y >= 0 || offset.y < 0) return;

        const Pose out = pieces_[portal.partner].poseAt(flight_.endTime);
        const float across = std::clamp(offset.x, -portal.halfSize.x, portal.halfSize.x);
        // In the portals' own frames this is a half turn: a heading of (0.6, -0.8) leaves as
        // (-0.6, 0.8), and an offset of (0.1, 0.2) as (-0.1, 0.2).
        heading_ = turnedBy(-heading, out.axis);
        jumpTo(out.center + turnedBy({-across, offset.y}, out.axis));
        use(portal);
    }

    void reachStopSpot(int index) {
        constexpr float catchDistance = 0.3f;
        constexpr float pause = 0.6f;
        const Piece& spot = pieces_[index];
        const Vec2 center = spot.poseAt(flight_.endTime).center;
        // The ball starts within the spot that launches it, so that spot must not catch it again
        // at once.
        if (index == heldBy_ || glm::distance(position_, center) >= catchDistance) return;
        heldBy_ = index;
        use(spot);
        if (flight_.gestures.size() == plan_.angles.size()) return end(Flight::End::Caught);
        // The next press comes at a full tenth of a second: 2.33 + 0.6 = 2.93 becomes 3.0.
        launch(center, spot.halfSize.x, std::ceil((flight_.endTime + pause) * 10) / 10);
    }

    const Forecast& forecast_;
    const std::vector<Piece>& pieces_;
    const ShotPlan& plan_;
    std::vector<State> states_;
    Flight flight_;
    Vec2 position_{0};
    Vec2 heading_{0};
    float speed_ = 0;
    float radius_ = fullRadius;
    float launchTime_ = 0;
    int heldBy_ = -1;
    bool jumped_ = false;
    bool over_ = false;
};

Flight Forecast::fly(const ShotPlan& plan) const {
    return Tracer(*this, plan).run();
}

} // namespace pinvale::drive
