/*
 * Manages the members of a group: taking them in, moving its centre beneath them and drawing lines
 * to them. A member is a child object of the group as well as an entry in connectedPlacables, and
 * ConnectObject changes both together.
 */
#include "editor/placableParent.h"

#include "levelcode/levelCreator.h"
#include "play/obstacles/parentObject.h"

namespace pinvale {

bool placableParent::ConnectObject(Ref<placableObject> placable) {
    const Ref<Object> parent = placable->object()->parent();
    if (parent == object()) return true;
    // Refuses an object that contains this group, which would make a loop of parents. Both checks
    // run before anything changes, so a refusal leaves the old group intact.
    if (object()->isWithin(placable->object()) || !checkRoomFor(1)) return false;

    if (const auto otherGroup = parent->get<placableParent>()) std::erase(otherGroup->connectedPlacables, placable);
    connectedPlacables.push_back(placable);
    placable->moveUnder(object());
    return true;
}

void placableParent::moveCenter(Vec2 place) {
    const Vec2 move = place - Vec2(object()->localPosition());
    // As the group sees it, its members move the other way.
    const Vec2 back = rotated(-move, -object()->localAngle());
    shift(move);
    keepInField();
    for (const Ref<placableObject>& member : connectedPlacables) {
        member->shift(back);
        member->keepInField();
    }
}

void placableParent::onFrame() {
    // The lines to the members only help to build the level; in play the group itself is not seen.
    if (parentObject) return;
    // Hiding all lines first keeps those left over from former members out of sight; they are
    // reused when the group grows.
    for (const Ref<Object>& line : connectionLines) line->hide();
    for (std::size_t i = 0; i < connectedPlacables.size(); ++i) {
        if (i == connectionLines.size()) {
            connectionLines.push_back(instantiate(levelCreator::instance->connectionLineParentPrefab, object()));
        }
        const Vec2 member = connectedPlacables[i]->object()->localPosition();
        Object& line = *connectionLines[i];
        line.setActive(connectedPlacables[i]->isActive());
        // A member at (6, 8) gets a line centred on (3, 4) with length 10.
        line.setLocalPosition(member / 2.0f);
        line.setLocalAngle(angleOf(member));
        setScaleX(line, glm::length(member));
    }
}

void placableParent::readLinks(const std::vector<int>& ids) {
    connectedPlacablesIDs = ids;
    if (parentObject) parentObject->childObjectsIds = ids;
}

} // namespace pinvale
