#pragma once

#include "play/obstacles/Registered.h"

namespace pinvale {

/// A mirror: a pane that a ball passes through with its motion along the pane reversed. Its object's first box collider
/// is the solid core, which is off while a ball is inside; a larger trigger around it waits for the ball's "center".
class reflectingObstacle : public Registered<reflectingObstacle, &Movement2::reflectingObstacles> {
public:
    void ResetObject();

    void onTriggerBegin(Ref<Collider> other) override;
};

} // namespace pinvale
