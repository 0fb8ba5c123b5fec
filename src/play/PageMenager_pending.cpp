// clang-format off
#include "play/PageMenager.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void PageMenager::switchPage(int dir) {} // PENDING

} // namespace pinvale
