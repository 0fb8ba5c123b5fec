// clang-format off
#include "economy/SpiderWalk.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

auto SpiderWalk::isInBounds() const -> bool { return {}; } // PENDING
void SpiderWalk::placeInBounds() {} // PENDING
void SpiderWalk::randomizeSpider() {} // PENDING

} // namespace pinvale
