// clang-format off
#include "shell/AdRevenueListener.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void AdRevenueListener::onStart() {} // PENDING

} // namespace pinvale
