// clang-format off
#include "shell/reviewsManager.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void reviewsManager::RequestReview() {} // PENDING

} // namespace pinvale
