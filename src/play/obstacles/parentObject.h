#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// A group: when it starts it takes its members as children, so that they follow its path.
class parentObject : public Component {
public:
    std::vector<int> childObjectsIds;

    /// The level's holder of objects that `member` lies in, however deep in groups.
    static Ref<Object> holderOf(const Object& member);

    void onStart() override { SetChildren(); }

private:
    void SetChildren();
    void adopt(Object& member) const;
};

/// Counts a hit on its object as a hit on the one that carries it.
class MovementChildObject : public Component {
public:
    explicit MovementChildObject(Ref<Object> carrier) : movementParent(carrier) {}

    Ref<Object> movementParent;

    void onContactBegin(Ref<Collider> other) override;
};

} // namespace pinvale
