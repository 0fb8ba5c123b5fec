/*
 * Links the selected button or group to other objects of the level, and moves the center of a
 * group. Opening a link panel copies the current links and puts a handle on each object that may
 * be linked; touches then connect, a button disconnects, and closing the panel turns the
 * difference from the copy into one change. The center tool works out its limits once on opening,
 * and the drag clamps against them.
 */
#include "levelcode/levelCreator.h"

#include "editor/FieldMarkers.h"
#include "editor/placableActionButton.h"
#include "editor/placableParent.h"

// The two link panels, of a button and of a group, work alike on the selected object.
namespace pinvale {
namespace {

using Placables = Refs<placableObject>;

// Gives the live list, not a copy, so callers change the links through it. The owner must be a
// group or a button.
Placables& linksOf(Ref<placableObject> owner) {
    if (const auto group = owner.as<placableParent>()) return group->connectedPlacables;
    return owner.as<placableActionButton>()->connectedPlacables;
}

Placables without(Placables list, const Placables& others) {
    std::erase_if(list, [&](const auto& one) { return std::ranges::find(others, one) != others.end(); });
    return list;
}

bool mayLink(Ref<placableObject> owner, Ref<placableObject> other) {
    if (!other->isActive() || other == owner) return false;
    // A group may not take in an object that it lies within, or the hierarchy would close into a
    // ring. A button takes only movable objects.
    return owner.as<placableParent>() ? !owner->object()->isWithin(other->object()) : other->movable;
}

} // namespace

void levelCreator::OpenConnectPanel() {
    openLinkPanel(*connectPanel);
}

void levelCreator::OpenConnectToParentPanel() {
    openLinkPanel(*connectToParentPanel);
    showParentField(*selectedPlacable->object());
}

void levelCreator::openLinkPanel(Object& panel) {
    enterTool(panel);
    prevConnection = linksOf(selectedPlacable);
    for (const Ref<placableObject>& placable : placables) {
        if (!mayLink(selectedPlacable, placable)) continue;
        const Ref<connectPoint> handle = instantiate(connectionPointPrefab, syncPointCanvas)->get<connectPoint>();
        handle->placableObject = placable;
        handle->object()->setPosition(Vec2(placable->object()->position()));
        connectPoints.push_back(handle);
    }
    selectLink(nullptr);
}

void levelCreator::selectLink(Ref<placableObject> linked) {
    selectedConnectionPoint = nullptr;
    const Placables& links = linksOf(selectedPlacable);
    for (const Ref<connectPoint>& handle : connectPoints) {
        if (linked && handle->placableObject == linked) selectedConnectionPoint = handle;
        const bool isLinked = std::ranges::find(links, handle->placableObject) != links.end();
        handle->showLinked(isLinked);
        const Color shown = isLinked ? connectionPointLinkedColor : connectionPointNormalColor;
        handle->image->color = handle == selectedConnectionPoint ? connectionPointSelectedColor : shown;
    }
    disconnectButton->setActive(bool(selectedConnectionPoint));
    disconnectParentButton->setActive(bool(selectedConnectionPoint));
}

// Tells whether the touch is used up, which holds whenever one of the panels is open, even if
// nothing gets linked.
bool levelCreator::touchLinkPanels(const Refs<Collider>& touched) {
    if (!connectPanel->isActive() && !connectToParentPanel->isActive()) return false;
    if (mouseFocusedOnUI) return true;

    const auto handle = firstTouched<connectPoint>(touched);
    const auto target = handle ? handle->placableObject : firstTouched<placableObject>(touched);
    const bool inLevel = std::ranges::find(placables, target) != placables.end();
    bool linked = false;
    if (inLevel && mayLink(selectedPlacable, target)) {
        if (const auto group = selectedPlacable.as<placableParent>()) {
            linked = group->ConnectObject(target);
            // The handles sit under syncPointCanvas and not under their objects, so they must be
            // brought along when joining a group moves something.
            FixConnectionPointsParent();
        } else {
            linked = selectedPlacable.as<placableActionButton>()->ConnectObject(target);
        }
    }
    selectLink(linked ? target : nullptr);
    return true;
}

void levelCreator::DisconnectObject() {
    if (!selectedConnectionPoint) return;
    const Ref<placableObject> linked = selectedConnectionPoint->placableObject;
    if (const auto group = selectedPlacable.as<placableParent>()) {
        DisconnectParentObject(group, linked);
        FixConnectionPointsParent();
    } else {
        std::erase(linksOf(selectedPlacable), linked);
    }
    selectLink(nullptr);
}

void levelCreator::FixConnectionPointsParent() {
    for (const Ref<connectPoint>& handle : connectPoints) {
        handle->object()->setPosition(Vec2(handle->placableObject->object()->position()));
    }
}

void levelCreator::DisconnectParentObject(Ref<placableParent> group, Ref<placableObject> member) {
    // Only an object that really was a member goes back under obstacleHolder; others stay where
    // they are.
    if (std::erase(group->connectedPlacables, member) > 0) member->moveUnder(obstacleHolder);
}

void levelCreator::CloseConnectPanel() {
    closeLinkPanel(*connectPanel, changeType::ButtonLinks);
}

void levelCreator::CloseConnectPanelParent() {
    parentFieldTransform->hide();
    closeLinkPanel(*connectToParentPanel, changeType::GroupLinks);
}

void levelCreator::closeLinkPanel(Object& panel, changeType type) {
    const Placables& links = linksOf(selectedPlacable);
    // Links a and b before, and b and c now, give c as added and a as removed.
    pushChange({.type = type,
                .placable = selectedPlacable,
                .addedConnections = without(links, prevConnection),
                .removedConnections = without(prevConnection, links)});
    for (const Ref<connectPoint>& handle : connectPoints) handle->object()->destroy();
    connectPoints.clear();
    selectedConnectionPoint = nullptr;
    leaveTool(panel, selectedPlacable);
}

void levelCreator::ChangeConnectionStyle() {
    int& style = selectedPlacable.as<placableActionButton>()->connectionStyle;
    style = style == 0 ? 1 : 0;
    writeAndSave(false);
    setRotatorAndScaler();
}

void levelCreator::OpenMoveCenterPanel() {
    enterTool(*moveCentarPanel);
    placableParent& group = *selectedPlacable.as<placableParent>();
    prevCenterPos = group.object()->localPosition();

    // Starting beyond the field, so that a group without members is held back by nothing but its own path.
    constexpr float beyondReach = 10;
    Rect members{Vec2(beyondReach), Vec2(-beyondReach)};
    for (const Ref<placableObject>& member : group.connectedPlacables) {
        if (!member->isActive()) continue;
        const Rect bounds = member->pathBounds();
        members = {glm::min(members.min, bounds.min), glm::max(members.max, bounds.max)};
    }
    // The field, centered on the new center, must still reach each active member. If the half size
    // were 5 and the members spanned -1 to 2, the center could move by -3 to 4.
    centerMin = members.max - fieldHalfSize;
    centerMax = members.min + fieldHalfSize;

    const Rect own = group.pathBounds();
    // These limits keep the group's own path in the field, and are positions instead of shifts.
    // With a half size of 5, a center at 1 and a path from -2 to 3, the center may lie from -2 to
    // 3.
    centerMin2 = Vec2(prevCenterPos) - fieldHalfSize - own.min;
    centerMax2 = Vec2(prevCenterPos) + fieldHalfSize - own.max;
}

void levelCreator::dragGroupCenter() {
    constexpr float centerReach = 0.3f;
    placableParent& group = *selectedPlacable.as<placableParent>();
    const Object& object = *group.object();
    const Vec2 touch = pointer().worldPosition();
    if (pointer().pressed) {
        // Decided at the press and kept for the whole drag, so the pointer may outrun the center.
        centerSelected = !mouseFocusedOnUI && glm::distance(touch, Vec2(object.position())) < centerReach;
    }
    if (!(pointer().held || pointer().released) || !centerSelected) return;

    const float angle = object.localAngle();
    const Vec2 start = prevCenterPos;
    // The shift is turned into the group's own axes, in which the member limits are given, and
    // turned back after clamping. It is measured from the place at opening, so it does not add up
    // from frame to frame.
    const Vec2 wanted = rotated(object.parent()->transform().inversePoint(touch) - start, -angle);
    const Vec2 kept = start + rotated(glm::clamp(wanted, centerMin, centerMax), angle);
    // Clamped last, so the limit of the group's own path wins where the two disagree.
    group.moveCenter(glm::clamp(kept, centerMin2, centerMax2));
    if (object.parent()->get<placableParent>()) showParentField(*object.parent());
}

void levelCreator::CloseMoveCenterPanel() {
    parentFieldTransform->hide();
    leaveTool(*moveCentarPanel, selectedPlacable);
}

} // namespace pinvale
