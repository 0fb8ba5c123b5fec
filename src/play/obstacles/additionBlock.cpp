#include "play/obstacles/additionBlock.h"

#include "play/Movement2.h"
#include "play/obstacles/Touchers.h"

namespace pinvale {

void additionBlock::onContactBegin(Ref<Collider> other) {
    // A finished attempt counts no bounce that this one could make up for.
    Movement2& play = *Movement2::instance;
    if (isBallInPlay(*other) && !play.IsOut && !play.ballFixedPoint) play.addBounce();
}

} // namespace pinvale
