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

template <class T>
Refs<T> componentsOf(const Placables& placables) {
    Refs<T> components;
    for (const Ref<placableObject>& placable : placables) {
        if (const Ref<T> component = placable->get<T>()) components.push_back(component);
    }
    return components;
}

/// First with second, third with fourth; an odd one stays alone.
template <class T, class Join>
void pairOff(const Refs<T>& members, Join join) {
    for (std::size_t second = 1; second < members.size(); second += 2) join(*members[second - 1], *members[second]);
}

void matchScale(const Component& first, const Component& second) {
    second.object()->setLocalScale(first.object()->localScale());
}

void pairPortals(const Placables& placables) {
    Refs<TereportObstacle> portals = componentsOf<TereportObstacle>(placables);
    std::erase_if(portals, [](const auto& portal) { return bool(portal->otherTeleport); }); // Twins come paired.
    pairOff(portals, [](TereportObstacle& first, TereportObstacle& second) {
        first.otherTeleport = &second;
        second.otherTeleport = &first;
        matchScale(first, second);
    });
}

void pairSwitchingWalls(const Placables& placables) {
    pairOff(componentsOf<switchingObject>(placables), [](switchingObject& first, switchingObject& second) {
        first.otherObj = &second;
        second.otherObj = &first;
    });
}

/// The last key before a door opens it.
void giveKeysTheirDoors(const Placables& placables) {
    Ref<key> theKey;
    for (const Ref<placableObject>& placable : placables) {
        const Ref<Object> object = placable->object();
        if (const auto found = object->get<key>()) theKey = found;
        if (theKey && object->tag == "door") std::exchange(theKey, {})->laser = object->child(2)->child(0);
    }
}

/// A piece belongs to the last button of its kind before it.
template <class HoldButton>
void giveButtonsTheirPieces(const Placables& placables, std::string_view pieceTag) {
    Ref<HoldButton> button;
    for (const Ref<placableObject>& placable : placables) {
        const Ref<Object> object = placable->object();
        if (const auto found = object->get<HoldButton>()) button = found;
        if (button && object->tag == pieceTag) {
            button->colliders.push_back(object->get<BoxCollider>());
            button->sprites.push_back(object->get<Sprite>());
        }
    }
}

void weighLevers(const Placables& placables) {
    constexpr float normalScrew = 0.2f;
    constexpr float normalMass = 10;
    for (const Ref<leverageWall>& lever : componentsOf<leverageWall>(placables)) {
        const float excess = lever->object()->child(0)->localScale().x - normalScrew;
        const float weight = excess * (excess > 0 ? 20 : 8) + 1;
        const Ref<Body> body = lever->get<Body>();
        body->setMass(normalMass * weight);
        body->setAngularDamping(weight);
    }
}

void connectForPlay(const Placables& placables) {
    weighLevers(placables);
    pairPortals(placables);
    pairSwitchingWalls(placables);
    giveKeysTheirDoors(placables);
    giveButtonsTheirPieces<actiavationButton>(placables, "button component");
    giveButtonsTheirPieces<deactivationButton>(placables, "deactivation button compontent");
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
    pairOff(componentsOf<PlacableTeleport>(built.placables), matchScale);
}

/// The object is finished outside the tree, so that its components wake to their final pose and paths.
Ref<placableObject> buildObject(const ObjectDescription& record, int version, const Template& source, bool creative) {
    const Ref<placableObject> placable = source()->get<placableObject>();
    placable->PlacableStart();
    placable->readCode(record, version);
    placable->readMovement(record, version, creative);
    return placable;
}

BuiltObjects buildObjects(const LevelDescription& level, LevelFrame& frame, std::span<const Template> templates,
                          BuildTarget target) {
    frame.obstacleHolder->destroyChildren();

    BuiltObjects built;
    for (const ObjectDescription& record : level.objects) {
        const Ref<placableObject> placable =
            buildObject(record, level.version, templates[typeDigit(record.kind)], target == BuildTarget::Editor);
        placable->object()->setParent(frame.obstacleHolder, Keep::LocalPose);
        built.placables.push_back(placable);
        built.performanceRating += placable->performanceRating;
    }
    built.movementBehaviours = componentsOf<movementBehaviour>(built.placables);
    built.movementBehavioursV2 = componentsOf<MovementBehaviourV2>(built.placables);

    switch (target) {
    case BuildTarget::Play:
        connectForPlay(built.placables);
        for (const Ref<actionButton>& button : componentsOf<actionButton>(built.placables)) button->ResetObject();
        break;
    case BuildTarget::Sequence:
        connectForPlay(built.placables);
        break;
    case BuildTarget::Miniature:
        poseForMiniature(built, frame.object());
        break;
    case BuildTarget::Editor:
        break;
    }
    return built;
}

} // namespace

BuiltObjects buildLevel(const LevelDescription& level, LevelFrame& frame, std::span<const Template> templates,
                        BuildTarget target) {
    frame.object()->setLocalScale(zoomScale(level.zoomIndex));
    frame.resetWalls();
    frame.clearOutline();
    frame.buildOutline(level.frame);
    frame.applySettings(level);
    if (target == BuildTarget::Miniature) {
        frame.ballHolder->setLocalScale(1.0f);
        frame.redWall->setActive(level.bounces != 0);
    }
    return buildObjects(level, frame, templates, target);
}

} // namespace pinvale
