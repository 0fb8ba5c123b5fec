// clang-format off
#include "userlevels/levelViewCreator.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void levelViewCreator::OpenCollectionView() {} // PENDING
void levelViewCreator::DeactivateView() {} // PENDING

} // namespace pinvale
