/*
 * Places walking and hanging spiders around a level, away from its exit. Two groups take turns:
 * dressNext swaps them, and setSpiders works on nextSpiders only, so the outgoing level keeps its
 * look while it leaves. setSpiders settles the exit's side first, fills the other sides, thins out
 * a surplus, and applies the player's setting last.
 */
#include "play/SpiderDecoration.h"

#include "economy/SpiderWalk.h"
#include "levelcode/LevelFrame.h"
#include "platform/core/Random.h"
#include "platform/storage/Preferences.h"
#include "play/LevelsSetting.h"
#include "play/obstacles/spiderLauncher.h"
#include "shell/GameModeChanger.h"

namespace pinvale {
namespace {

constexpr int bottomSide = static_cast<int>(ExitSide::Bottom);
constexpr int mostSpiders = 3;
constexpr Vec2 outOfView{0, 100};
constexpr float hangingHeight = -4.677f;

// How far each kind keeps from the exit, and how far a hanging one may reach past the corners
constexpr float walkingClearance = 0.4f;
constexpr float hangingClearance = 0.1f;
constexpr float hangingOverhang = 0.2f;

struct Stretch {
    float from;
    float to;
};

// Gives the index into a Vec2: 1 (y) for the upright sides, which come before Bottom, and 0 (x)
// for the bottom.
int axisAlong(int side) {
    return side < bottomSide ? 1 : 0;
}

bool isAbnormal(const LevelsSetting& level, int side) {
    // Spiders walk where the classic walls are, which on any other frame is thin air.
    if (LevelFrame::isCustom(*level.LevelObject)) return true;
    // One allSides entry rules out each side at once.
    return std::ranges::any_of(level.ubnormalSides,
                               [side](int s) { return s == side || s == LevelsSetting::allSides; });
}

// A position of (0, 0) stands for none, so a level can't ask for a spider exactly there.
bool placesItsOwnSpider(const LevelsSetting& level) {
    return level.spiderPos != Vec2(0);
}

/// The longer of the two parts of `wall` that the level's exit leaves.
Stretch besideExit(const LevelsSetting& level, int axis, Stretch wall, float clearance) {
    const Object& exit = *level.RedWall->parent();
    const float offset = (exit.position() - exit.parent()->position())[axis];
    const float reach = exit.localScale().x + clearance;
    // For a wall from -2 to 2, an exit at -1 with scale 0.5 and a clearance of 0.4, reach is 0.9
    // and the stretch runs from -0.1 to 2. This is the longer part only if the wall is centred on
    // the object that the offset is measured from.
    return offset < 0 ? Stretch{offset + reach, wall.to} : Stretch{wall.from, offset - reach};
}

} // namespace

void SpiderDecoration::dressFirst(const LevelsSetting& level) {
    previousSpiders.root->setPosition(outOfView);
    nextSpiders.root->setPosition(Vec2(0));
    setSpiders(level);
}

void SpiderDecoration::dressNext(const LevelsSetting& level, Vec3 position) {
    // The group that left with an earlier level is reused here, so setSpiders has to overwrite
    // what it still holds.
    std::swap(previousSpiders, nextSpiders);
    nextSpiders.root->setPosition(Vec2(position));
    setSpiders(level);
}

void SpiderDecoration::resetSpiderLauncher() const {
    if (const auto ball = nextSpiders.hangingSpider->getBelow<spiderLauncher>()) ball->restartSpider(false);
}

void SpiderDecoration::setSpiders(const LevelsSetting& level) {
    // Has to run before `hanging` is read, because it may pick another holder. It also leaves the
    // holders hidden, so an active one further down means that hangAt has placed it.
    chooseHangingSpider();
    const Ref<Object> hanging = nextSpiders.hangingSpider;
    const Stretch bottom{leftB->localPosition().x, rightB->localPosition().x};

    // The exit's side is served first, then the others until there is one spider too many.
    int count = 1;
    for (const Ref<SpiderWalk>& spider : nextSpiders.walkingSpiders) {
        // The order matters: on an abnormal side setWalk doesn't run, and the spider keeps its old
        // bounds.
        const bool fits = !isAbnormal(level, spider->side) && setWalk(*spider, level);
        spider->setActive(fits && spider->side == level.Side);
        // The count began at 1 for the exit's side. If its spider can't be shown, that place goes
        // to another side.
        if (!fits && spider->side == level.Side) count = 0;
    }
    if (placesItsOwnSpider(level)) {
        hangAt(level.spiderPos);
    } else if (level.Side == bottomSide && !isAbnormal(level, bottomSide)) {
        // Only the bottom wall with the exit gets the overhang: corners at -2 and 2 give -2.2 to
        // 2.2 before the exit's part is cut off.
        const Stretch wide{bottom.from - hangingOverhang, bottom.to + hangingOverhang};
        const Stretch room = besideExit(level, 0, wide, hangingClearance);
        hangAt({rng().range(room.from, room.to), hangingHeight});
    }
    for (const Ref<SpiderWalk>& spider : nextSpiders.walkingSpiders) {
        // Lets the count reach 4, one above the limit, so that clearOneSide can choose at random
        // which side goes empty, instead of the list's order deciding.
        if (count > mostSpiders || spider->side == level.Side || isAbnormal(level, spider->side)) continue;
        spider->setActive(true);
        ++count;
    }
    if (!hanging->isActive() && count <= mostSpiders && !isAbnormal(level, bottomSide)) {
        hangAt({rng().range(bottom.from, bottom.to), hangingHeight});
        ++count;
    }
    if (count > mostSpiders) clearOneSide(level);

    // Comes last because the steps above switch spiders on. A spider that the level places itself
    // stays visible.
    if (prefs().getFlag("spidersDisabled")) {
        for (const Ref<SpiderWalk>& spider : nextSpiders.walkingSpiders) spider->setActive(false);
        if (!placesItsOwnSpider(level)) hanging->hide();
    }
}

void SpiderDecoration::chooseHangingSpider() {
    const Ref<Object> holders = nextSpiders.hangingSpider->parent();
    for (const Ref<Object>& holder : holders->children()) holder->hide();
    nextSpiders.hangingSpider = holders->child(GameModeChanger::instance->skin == 1 ? 1 : 0);
}

bool SpiderDecoration::setWalk(SpiderWalk& spider, const LevelsSetting& level) const {
    const int axis = axisAlong(spider.side);
    // The same two corners serve both axes, so leftB must be both left of and below rightB.
    // Otherwise the space comes out as zero or less.
    Stretch walk{leftB->localPosition()[axis], rightB->localPosition()[axis]};
    if (spider.side == level.Side) walk = besideExit(level, axis, walk, walkingClearance);
    spider.boundL = walk.from;
    spider.boundR = walk.to;
    // A reused spider may still stand where an earlier level's bounds allowed it.
    if (!spider.isInBounds()) spider.placeInBounds();

    const float space = walk.to - walk.from;
    const bool tight = space < normalSpiderSpace;
    spider.TimeRandomization = spiderRandomizationTIme;
    spider.walkSpeed = spiderWalkSpeed;
    spider.AverageWalkTime = tight ? tightAverageWalkTIme : normalAverageWalkTIme;
    spider.AverageStopTime = tight ? tightAverageStopTIme : normalAverageStopTIme;
    spider.randomizeSpider();
    // Bounds and timing are already stored by now, even when the answer is false.
    return space >= minSpiderSpace;
}

void SpiderDecoration::hangAt(Vec2 position) const {
    nextSpiders.hangingSpider->setLocalPosition(position);
    nextSpiders.hangingSpider->show();
    resetSpiderLauncher();
}

void SpiderDecoration::clearOneSide(const LevelsSetting& level) const {
    int side = level.Side;
    // Draws again until the side is neither the exit's nor a bottom whose spider the level placed
    // itself.
    while (side == level.Side || (side == bottomSide && placesItsOwnSpider(level))) {
        side = rng().range(0, bottomSide + 1);
    }
    for (const Ref<SpiderWalk>& spider : nextSpiders.walkingSpiders) {
        if (spider->side == side) spider->setActive(false);
    }
    if (side == bottomSide) nextSpiders.hangingSpider->hide();
}

} // namespace pinvale
