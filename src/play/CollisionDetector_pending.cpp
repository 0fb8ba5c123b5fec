// clang-format off
#include "play/CollisionDetector.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void CollisionDetector::onTriggerBegin(Ref<Collider> other) {} // PENDING
void CollisionDetector::onTriggerEnd(Ref<Collider> other) {} // PENDING

} // namespace pinvale
