// clang-format off
#include "play/PageSwiper.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void PageSwiper::OnDrag(const Pointer& data) {} // PENDING
void PageSwiper::OnEndDrag(const Pointer& data) {} // PENDING
void PageSwiper::onWake() {} // PENDING
void PageSwiper::onDisable() {} // PENDING
auto PageSwiper::pullOf(const Pointer& data) -> float { return {}; } // PENDING
auto PageSwiper::snap(Vec2 from) -> Sequence { co_return; } // PENDING

} // namespace pinvale
