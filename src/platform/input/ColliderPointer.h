#pragma once

#include "platform/scene/Ref.h"

namespace pinvale {

class Object;
struct Pointer;

/// Sends onPointerDown to the nearest collider that has a handler, and the drags and the release to that same one.
class ColliderPointer {
public:
    /// Once a frame. A press that the UI has taken reaches no collider.
    void update(const Pointer& pointer, bool takenByUi);

private:
    Ref<Object> held_;
};

} // namespace pinvale
