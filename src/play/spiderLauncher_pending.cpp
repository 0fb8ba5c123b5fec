// clang-format off
#include "play/spiderLauncher.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void spiderLauncher::restartSpider(bool fromeEnable) {} // PENDING
void spiderLauncher::Down(Vec2 screenPoint) {} // PENDING

} // namespace pinvale
