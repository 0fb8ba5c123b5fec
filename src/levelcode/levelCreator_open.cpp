#include "levelcode/levelCreator.h"

#include "editor/CreativeLevelUIObject.h"
#include "editor/placableActionButton.h"
#include "editor/placableParent.h"
#include "levelcode/LevelBuilder.h"

namespace pinvale {
namespace {

/// In the order of `placables`.
Refs<placableObject> withIds(const Refs<placableObject>& placables, const std::vector<int>& ids) {
    Refs<placableObject> found;
    for (const Ref<placableObject>& placable : placables) {
        if (std::ranges::find(ids, placable->ID) != ids.end()) found.push_back(placable);
    }
    return found;
}

/// A member's stored place counts from its group. A crafted code may name a group's own ancestor, or give an object
/// to two groups; the first group keeps it.
void gatherMembers(placableParent& group, const Refs<placableObject>& named) {
    for (const Ref<placableObject>& member : named) {
        const Ref<Object> object = member->object();
        if (group.object()->isWithin(object) || object->parent()->get<placableParent>()) continue;
        object->setParent(group.object(), Keep::LocalPose);
        group.connectedPlacables.push_back(member);
    }
}

/// Version 1 kept the direction in the value: still at a half.
void upgradeSpin(placableObject& placable) {
    placable.rotationDirection = placable.constantRot < 0.5f ? -1 : 1;
    placable.constantRot = levelCreator::getRotationV2FromV1(placable.constantRot);
}

} // namespace

bool levelCreator::readCodeCreative(std::string_view levelCode) {
    const auto level = openCode(levelCode);
    if (!level) return false;
    loadForEditing(*level);
    writeAndSave(currentUIObjectCreative->solved);
    return true;
}

void levelCreator::loadForEditing(const LevelDescription& level) {
    deselect();
    changes.clear();
    redoPoints.clear();
    bounceChanged = false;
    weightBandShown_ = 0;
    weightWarningDue_ = false;

    zoomIndex = level.zoomIndex;
    stepsRead = level.stepsRead;
    customExitSide = level.customExitSide;
    setBounceCount(level.bounces);

    placables = buildLevel(level, editorFrame(), creativePrefabs, BuildTarget::Editor).placables;
    // The frame editor goes on from the outline point by point, from the plain frame.
    fullResetCreativeWalls();
    restoreFrame({level.frame, level.exit, level.ballHolder.position});
    setBallHolderScale(level.ballHolder.scale);
    placeFieldCorners(creativeLevel->localScale().x);
    refreshPerformanceRating();

    for (std::size_t i = 0; i < placables.size(); ++i) {
        placables[i]->object()->tag = draggableTag;
        linkToEarlier(*placables[i], i > 0 ? placables[i - 1] : nullptr);
        if (level.version == 1 && level.objects[i].motion) upgradeSpin(*placables[i]);
    }
    resolveStoredLinks();
}

void levelCreator::resolvePartner(placableObject& placable) const {
    placable.synchronizedObject = nullptr;
    if (placable.synchronizedObjectID <= 0) return;
    const Refs<placableObject> partners = withIds(placables, {placable.synchronizedObjectID - 1});
    if (!partners.empty()) placable.synchronizedObject = partners.front();
}

void levelCreator::resolveStoredLinks() {
    for (const Ref<placableObject>& placable : placables) {
        resolvePartner(*placable);
        if (const auto button = placable.as<placableActionButton>()) {
            button->connectedPlacables = withIds(placables, button->connectedPlacablesIDs);
        }
        if (const auto group = placable.as<placableParent>()) {
            gatherMembers(*group, withIds(placables, group->connectedPlacablesIDs));
        }
    }
}

} // namespace pinvale
