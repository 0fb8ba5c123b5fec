// clang-format off
#include "editor/placableActionButton.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void placableActionButton::readOwnDigit(int digit) {} // PENDING
void placableActionButton::readLinks(const std::vector<int>& ids) {} // PENDING

} // namespace pinvale
