#pragma once

#include "platform/Platform.h"

namespace pinvale {

class SpiderWalk;
struct LevelsSetting;

/// The spiders around one level.
struct SpiderGroup {
    Ref<Object> root;
    Refs<SpiderWalk> walkingSpiders;
    /// Holds a hanging ball. Its parent holds one such holder for the normal skin and one for the spider skin.
    Ref<Object> hangingSpider;
};

/// Dresses the levels of the Halloween look with spiders, which keep clear of the exit. One group leaves with the
/// outgoing level while the other arrives.
class SpiderDecoration : public Component {
public:
    SpiderGroup previousSpiders;
    SpiderGroup nextSpiders;
    Ref<Object> leftB; ///< The corners between which the spiders walk.
    Ref<Object> rightB;

    float minSpiderSpace = 0;    ///< A shorter stretch of wall gets no spider.
    float normalSpiderSpace = 0; ///< A shorter one gets the tight timing.
    float normalAverageWalkTIme = 0;
    float normalAverageStopTIme = 0;
    float tightAverageWalkTIme = 0;
    float tightAverageStopTIme = 0;
    float spiderRandomizationTIme = 0;
    float spiderWalkSpeed = 0;

    /// For a level at the origin.
    void dressFirst(const LevelsSetting& level);
    /// For a level that slides in from `position`.
    void dressNext(const LevelsSetting& level, Vec3 position);
    void resetSpiderLauncher() const;

private:
    void setSpiders(const LevelsSetting& level);
    void chooseHangingSpider();
    /// False when its wall leaves the spider no room.
    bool setWalk(SpiderWalk& spider, const LevelsSetting& level) const;
    void hangAt(Vec2 position) const;
    void clearOneSide(const LevelsSetting& level) const;
};

} // namespace pinvale
