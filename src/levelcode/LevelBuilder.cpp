/*
 * Rebuilds a level inside an existing frame: first the walls, the outline and the exit, then one
 * object for each record, made from the template of its type. What follows depends on the target:
 * play and sequence levels have their objects linked, miniatures are only posed, and editor levels
 * are left as read. The links are not looked up by any id but follow from the order of the
 * records, so every step here has to keep that order.
 */
#include "levelcode/LevelBuilder.h"

#include <utility>

#include "editor/PlacableTeleport.h"
#include "levelcode/LevelFrame.h"
#include "play/obstacles/MovementBehaviourV2.h"
#include "play/obstacles/TereportObstacle.h"
#include "play/obstacles/actiavationButton.h"
#include "play/obstacles/actionButton.h"
#include "play/obstacles/deactivationButton.h"
#include "play/obstacles/key.h"
#include "play/obstacles/leverageWall.h"
#include "play/obstacles/movementBehaviour.h"
#include "play/obstacles/switchingObject.h"

namespace pinvale {
namespace {

using Placables = Refs<placableObject>;

// Objects without a `T` are skipped and the rest keep their order, on which the pairing of portals
// relies.
template <class T>
Refs<T> componentsOf(const Placables& placables) {
    Refs<T> components;
    for (const Ref<placableObject>& placable : placables) {
        if (const Ref<T> component = placable->get<T>()) components.push_back(component);
    }
    return components;
}

/// Pairs `member` with the one that waits, or lets it wait: first with second, third with fourth; an odd one stays
/// alone.
template <class T, class Join>
void pairWithWaiting(Ref<T>& waiting, const Ref<T>& member, Join join) {
    if (!waiting) {
        waiting = member;
        return;
    }
    // The exchange empties `waiting` before the two are joined, so that a third member starts a
    // new pair instead of joining the first.
    join(*std::exchange(waiting, {}), *member);
}

void matchScale(const Component& first, const Component& second) {
    second.object()->setLocalScale(first.object()->localScale());
}

// Derives mass and damping from the x scale of the lever's first child. At 0.2 the weight is 1 and
// the mass 10. At 0.3 it is 0.1 * 20 + 1 = 3, so mass 30 and damping 3; at 0.1 it is -0.1 * 8 + 1
// = 0.2, so mass 2. The gentler factor below the normal size keeps the weight from falling as
// steeply as it rises.
void weighLever(leverageWall& lever) {
    constexpr float normalScrew = 0.2f;
    constexpr float normalMass = 10;
    const float excess = lever.object()->child(0)->localScale().x - normalScrew;
    const float weight = excess * (excess > 0 ? 20 : 8) + 1;
    const Ref<Body> body = lever.get<Body>();
    body->setMass(normalMass * weight);
    body->setAngularDamping(weight);
}

// Collider and sprite are added together, so the button's two lists stay in step: the same index
// means the same piece.
void givePiece(PieceButton& button, Object& piece) {
    button.colliders.push_back(piece.get<BoxCollider>());
    button.sprites.push_back(piece.get<Sprite>());
}

/// Visits the objects in the order of their records. Each field holds what waits for an object after it: a portal or
/// a switching wall for its partner, a key for the door that it opens, a button for its pieces, which it collects
/// until the next button of its kind.
class PlayPairing {
public:
    // Must see every object of the level once, in record order. An object is first taken in as a
    // portal, wall, key or button, and only then tested as a door or a piece for one that came
    // earlier.
    void visit(Object& object) {
        if (const auto lever = object.get<leverageWall>()) weighLever(*lever);
        // Twins come paired.
        if (const auto portal = object.get<TereportObstacle>(); portal && !portal->otherTeleport) {
            pairWithWaiting(theTeleportObject, portal, [](TereportObstacle& first, TereportObstacle& second) {
                first.otherTeleport = &second;
                second.otherTeleport = &first;
                // The first portal of a pair decides the size, and the second one's own scale is
                // overwritten.
                matchScale(first, second);
            });
        }
        if (const auto wall = object.get<switchingObject>()) {
            pairWithWaiting(theSwitchingObject, wall, [](switchingObject& first, switchingObject& second) {
                first.otherObj = &second;
                second.otherObj = &first;
            });
        }
        // A newer key takes the place of one that still waits, so of two keys in a row only the
        // second gets the next door.
        if (const auto found = object.get<key>()) theKey = found;
        if (const auto found = object.get<actiavationButton>()) theActiavationButton = found;
        if (const auto found = object.get<deactivationButton>()) theDeactiavationButton = found;

        // The key is used up by its door, so a second door after it stays unlinked until another
        // key comes.
        if (theKey && object.tag == "door") std::exchange(theKey, {})->laser = object.child(2)->child(0);
        // Unlike a key, the button is not used up: it goes on collecting pieces. Pieces recorded
        // ahead of the first button are left alone.
        if (theActiavationButton && object.tag == "button component") givePiece(*theActiavationButton, object);
        if (theDeactiavationButton && object.tag == "deactivation button compontent") {
            givePiece(*theDeactiavationButton, object);
        }
    }

private:
    Ref<TereportObstacle> theTeleportObject;
    Ref<switchingObject> theSwitchingObject;
    Ref<key> theKey;
    Ref<actiavationButton> theActiavationButton;
    Ref<deactivationButton> theDeactiavationButton;
};

void connectForPlay(const Placables& placables) {
    // A fresh pairing for each build, so that an odd portal or an unused key of one level cannot
    // be linked to an object of the next.
    PlayPairing pairing;
    for (const Ref<placableObject>& placable : placables) pairing.visit(*placable->object());
}

void poseForMiniature(const BuiltObjects& built, Ref<Object> root) {
    for (const Ref<movementBehaviour>& path : built.movementBehaviours) {
        path->levelTransform = root;
        path->Reset();
    }
    for (const Ref<MovementBehaviourV2>& path : built.movementBehavioursV2) {
        path->levelTransform = root;
        path->Reset(true, true, false);
    }
    Ref<PlacableTeleport> thePlacableTeleport;
    // Only the sizes of the portals are matched, by the same first-with-second rule as in play, so
    // that a pair looks alike although it is not linked.
    for (const Ref<PlacableTeleport>& portal : componentsOf<PlacableTeleport>(built.placables)) {
        pairWithWaiting(thePlacableTeleport, portal, matchScale);
    }
}

/// The object is finished outside the tree, so that its components wake to their final pose and paths.
Ref<placableObject> buildObject(const ObjectDescription& record, int version, const Template& source, bool creative) {
    const Ref<placableObject> placable = source()->get<placableObject>();
    placable->PlacableStart();
    placable->readCode(record, version);
    placable->readMovement(record, version, creative);
    return placable;
}

BuiltObjects buildObjects(const LevelDescription& level, const LevelFrame& frame, std::span<const Template> templates,
                          BuildTarget target) {
    // The old objects go first, since the holder is filled again below and would otherwise show
    // both levels.
    frame.obstacleHolder->destroyChildren();

    BuiltObjects built;
    for (const ObjectDescription& record : level.objects) {
        // The type digit is used as the index unchecked, so `templates` must reach as far as the
        // highest digit in the level.
        const Ref<placableObject> placable =
            buildObject(record, level.version, templates[typeDigit(record.kind)], target == BuildTarget::Editor);
        // The pose read from the record is in the level's coordinates. Keeping it as the local
        // pose lets the holder's place and zoom apply to it.
        placable->object()->setParent(frame.obstacleHolder, Keep::LocalPose);
        built.placables.push_back(placable);
        built.performanceRating += placable->performanceRating;
    }
    // Collected only once all the objects exist, from `placables`, which gives both lists the
    // record order too.
    built.movementBehaviours = componentsOf<movementBehaviour>(built.placables);
    built.movementBehavioursV2 = componentsOf<MovementBehaviourV2>(built.placables);

    switch (target) {
    case BuildTarget::Play:
        connectForPlay(built.placables);
        // The buttons are reset in a second pass, when every object of the level is built and
        // paired.
        for (const Ref<actionButton>& button : componentsOf<actionButton>(built.placables)) button->ResetObject();
        break;
    case BuildTarget::Sequence:
        connectForPlay(built.placables);
        break;
    case BuildTarget::Miniature:
        poseForMiniature(built, frame.root);
        break;
    case BuildTarget::Editor:
        break;
    }
    return built;
}

} // namespace

BuiltObjects buildLevel(const LevelDescription& level, LevelFrame frame, std::span<const Template> templates,
                        BuildTarget target) {
    frame.root->setLocalScale(zoomScale(level.zoomIndex));
    // The last exit may have shortened one side and moved the spare piece. Both must be whole
    // again before `applySettings` cuts a side, or the old gap would stay open.
    frame.resetWalls();
    frame.clearOutline();
    // Has to come before `applySettings`, which looks up the exit's segment by its index in the
    // new outline.
    frame.buildOutline(level.frame);
    frame.applySettings(level);
    // These come after `applySettings`, which has just given the ball holder the level's own
    // scale. A miniature shows it at scale 1, and shows the exit only if the level asks for
    // bounces.
    if (target == BuildTarget::Miniature) {
        frame.ballHolder->setLocalScale(1.0f);
        frame.redWall->setActive(level.bounces != 0);
    }
    return buildObjects(level, frame, templates, target);
}

} // namespace pinvale
