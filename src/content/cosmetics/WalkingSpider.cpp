#include "content/cosmetics/WalkingSpider.h"

#include "levelformat/FrameGeometry.h"

namespace pinvale::content {
namespace {

constexpr float depth = -0.2f;
constexpr float legSpan = 0.6f;
constexpr float stepSeconds = 0.12f;

Picture pose(int number) {
    return Picture::art(fmt::format("skins/walker-{}", number));
}

AnimationClip walking() {
    const auto stride = [](int number) {
        return [number](Object& spider) { spider.get<Sprite>()->picture = pose(number); };
    };
    return {.name = "walk",
            .duration = 2 * stepSeconds,
            .loop = true,
            .cues = {{0.5f * stepSeconds, stride(1)}, {1.5f * stepSeconds, stride(2)}}};
}

} // namespace

Ref<SpiderWalk> addWalkingSpider(Ref<Object> group, ExitSide wall) {
    using Edge = SpiderWalk::Edge;
    constexpr Edge edges[] = {Edge::Left, Edge::Right, Edge::Bottom, Edge::Top};
    const auto index = static_cast<int>(wall);

    // Each holder but the top one is mirrored, for its x axis to run the way that the walk expects.
    const auto holder = group->addChild("spiderHolder");
    if (wall != ExitSide::Top) holder->setLocalScale(Vec2(-1, 1));

    // The upright holders stand near the view's edges with y pointing inwards; the others stand in the middle.
    const bool upright = wall == ExitSide::Left || wall == ExitSide::Right;
    const auto spider = holder->addChild("spider", {0, upright ? 0.3f : classicSide(wall).center.y, depth});
    spider->hide();

    const auto walk = spider->add<SpiderWalk>();
    walk->side = index;
    walk->edge = edges[index];
    walk->idleSprite = pose(0);
    walk->SpriteRenderer = spider->add<Sprite>(walk->idleSprite, Vec2(legSpan));
    walk->walkingAnimation = spider->add<Animator>(std::vector{walking()});
    return walk;
}

} // namespace pinvale::content
