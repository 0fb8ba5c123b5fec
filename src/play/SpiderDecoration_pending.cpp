// clang-format off
#include "play/SpiderDecoration.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

// Defines the spider decoration's methods with empty bodies. Nothing is moved, shown or hidden,
// whatever level or position is passed.
void SpiderDecoration::dressFirst(const LevelsSetting& level) {} // PENDING
void SpiderDecoration::dressNext(const LevelsSetting& level, Vec3 position) {} // PENDING
void SpiderDecoration::resetSpiderLauncher() const {} // PENDING
void SpiderDecoration::setSpiders(const LevelsSetting& level) {} // PENDING
void SpiderDecoration::chooseHangingSpider() {} // PENDING
// The answer is false for any spider and layout, and the spider passed in is left as it was.
auto SpiderDecoration::setWalk(SpiderWalk& spider, const Layout& layout) const -> bool { return {}; } // PENDING
void SpiderDecoration::hangBesideExit(const Layout& layout) const {} // PENDING
void SpiderDecoration::hangBetween(float fromX, float toX) const {} // PENDING
void SpiderDecoration::clearOneSide(const LevelsSetting& level) const {} // PENDING

} // namespace pinvale
