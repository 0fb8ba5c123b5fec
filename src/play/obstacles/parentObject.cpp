/*
 * Moves the listed objects from the level's holder to the group, and passes their hits on to the
 * group's path.
 */
#include "play/obstacles/parentObject.h"

#include "editor/placableObject.h"
#include "play/obstacles/MovementBehaviourV2.h"

namespace pinvale {

Ref<Object> parentObject::holderOf(const Object& member) {
    Ref<Object> holder = member.parent();
    while (holder && holder->get<parentObject>()) holder = holder->parent();
    return holder;
}

// Only direct children of the holder are looked at, so a member that another group has already
// taken stays there.
void parentObject::SetChildren() {
    for (const Ref<Object>& candidate : holderOf(*object())->children()) {
        const auto placable = candidate->get<placableObject>();
        const bool isListed = placable && std::ranges::count(childObjectsIds, placable->ID) > 0;
        // A code can make a group list itself, or a group that holds it.
        if (isListed && !object()->isWithin(candidate)) adopt(*candidate);
    }
}

void parentObject::adopt(Object& member) const {
    // The local pose is kept, so the member's coordinates now count from the group: (1, 0) means
    // one unit along the group's x axis.
    member.setParent(object(), Keep::LocalPose);
    if (!member.get<MovementChildObject>()) member.add<MovementChildObject>(object());
    if (const auto path = member.get<MovementBehaviourV2>()) path->Reset(true, true, false);
}

void MovementChildObject::onContactBegin(Ref<Collider> other) {
    if (const auto path = movementParent->get<MovementBehaviourV2>()) path->OnHit(other);
}

} // namespace pinvale
