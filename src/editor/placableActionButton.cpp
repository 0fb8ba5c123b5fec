/*
 * Manages the links of a button and draws them as bent lines of two legs. Links are kept as
 * references for editing and drawing, and as plain IDs when read from a level code. The line
 * objects are reused from frame to frame, so a line may lead to a different target than before.
 */
#include "editor/placableActionButton.h"

#include "levelcode/levelCreator.h"
#include "play/Registry.h"
#include "play/obstacles/MovementBehaviourV2.h"
#include "play/obstacles/actionButton.h"
#include "play/obstacles/connectionLine.h"

namespace pinvale {

// An existing link counts as success even when the button is full, because that test comes first.
// A button cannot be linked to itself.
bool placableActionButton::ConnectObject(Ref<placableObject> placable) {
    if (std::ranges::find(connectedPlacables, placable) != connectedPlacables.end()) return true;
    if (placable == this || !mayHaveLinks(connectedPlacables, 1)) return false;
    connectedPlacables.push_back(placable);
    return true;
}

void placableActionButton::activateAdditionalUI() {
    placableObject::activateAdditionalUI();
    levelCreator& editor = *levelCreator::instance;
    // Every style but the first bends its lines upright.
    editor.connectionStyleText->text = editor.connectionStyleNames.at(connectionStyle == 0 ? 0 : 1);
}

void placableActionButton::onFrame() {
    std::size_t drawn = 0;
    for (const Ref<placableObject>& target : connectedPlacables) {
        if (!target || !target->isActive() || target->destroyedInPlay) continue;
        if (drawn == connectionLines.size()) {
            connectionLines.push_back(instantiate(connectionLinePrefab, object())->get<connectionLine>());
        }
        layLine(*connectionLines[drawn++], *target);
    }
    // Lines beyond those drawn in this frame are surplus, for instance after a target was hidden,
    // and are destroyed from the end.
    for (; connectionLines.size() > drawn; connectionLines.pop_back()) connectionLines.back()->object()->destroy();
}

void placableActionButton::layLine(connectionLine& line, const placableObject& target) const {
    constexpr float thickness = 0.03f;
    constexpr float legDepth = 1; ///< Behind the level's objects.
    // A reused line may have changed its target, so it leaves the old path's list and joins the
    // new one's.
    if (const auto path = target.get<MovementBehaviourV2>(); path != line.movementBehaviourV2) {
        if (line.movementBehaviourV2) withdraw(line.movementBehaviourV2->connectionLines, &line);
        if (path) enrol(path->connectionLines, &line);
        line.movementBehaviourV2 = path;
    }
    // In play the lines show the player what the button drives; a group is not seen there, so a line to it would end
    // nowhere.
    line.setActive(!actionButton || target.kind != ObjectKind::Group);
    // The angle is cleared before the target is converted to the line's coordinates, so the legs
    // stay level and upright when the button is turned.
    line.object()->setAngle(0);

    const Vec2 end = line.object()->transform().inversePoint(target.object()->position());
    // For a target at (3, 2), style 0 puts the elbow at (3, 0), running across and then up; other
    // styles put it at (0, 2). Each leg is centred halfway along its length.
    const Vec2 elbow = connectionStyle == 0 ? Vec2(end.x, 0) : Vec2(0, end.y);
    line.xLine->setLocalPosition(Vec3(end.x / 2, elbow.y, legDepth));
    line.xLine->setLocalScale(Vec2(std::abs(end.x), thickness));
    line.yLine->setLocalPosition(Vec3(elbow.x, end.y / 2, legDepth));
    // The added thickness lengthens this leg by half a thickness at both ends, which fills the
    // corner at the elbow.
    line.yLine->setLocalScale(Vec2(thickness, std::abs(end.y) + thickness));
}

void placableActionButton::readOwnDigit(int digit) {
    constexpr int lastStyle = 9;
    connectionStyle = digit <= lastStyle ? digit : 0;
}

void placableActionButton::readLinks(const std::vector<int>& ids) {
    connectedPlacablesIDs = ids;
    if (actionButton) actionButton->connectedObjectsIDs = ids;
}

} // namespace pinvale
