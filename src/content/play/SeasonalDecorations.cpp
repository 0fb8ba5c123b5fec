/*
 * Builds the Halloween spiders and the Christmas present, both hidden until their season's levels
 * need them. The spiders come as two groups of the same make, one for the previous level and one
 * for the next, under a single SpiderDecoration. The present is a box and a lid, each with its own
 * animator. The launcher must already be set in the sequence, because the spiders take two of its
 * parts.
 */
#include "content/cosmetics/WalkingSpider.h"
#include "content/levels/ObjectTemplates.h"
#include "content/play/PlayContent.h"
#include "levelformat/FrameGeometry.h"
#include "play/BallLouncher.h"
#include "play/Mode2LevelMenager.h"
#include "play/SpiderDecoration.h"

namespace pinvale::content {
namespace {

// Negative, so a present stands in front of the counters and the fail mark, which lie at positive
// depths.
constexpr float presentDepth = -3;

/// The bottom has no walker, as the hanging spider takes that side.
SpiderGroup makeSpiderGroup(Ref<Object> parent) {
    SpiderGroup group{.root = parent->addChild("spiderGroup")};
    for (const ExitSide side : {ExitSide::Left, ExitSide::Right, ExitSide::Top}) {
        group.walkingSpiders.push_back(addWalkingSpider(group.root, side));
    }
    const auto holders = group.root->addChild("hangingSpiders");
    for (const char* name : {"normalHolder", "spiderSkinHolder"}) {
        const auto holder = holders->addChild(name);
        instantiate(objectTemplate(ObjectKind::SwingingBall, ObjectUse::Play), holder);
        holder->hide();
    }
    // Child 0 is "normalHolder", because the loop above adds it first; changing the order of the
    // names would change which spider hangs.
    group.hangingSpider = holders->child(0);
    return group;
}

Ref<SpiderDecoration> addSpiders(Ref<Object> world, const BallLouncher& launcher) {
    const auto object = world->addChild("spiders");
    object->hide();
    SpiderDecoration& spiders = *object->add<SpiderDecoration>();
    spiders.previousSpiders = makeSpiderGroup(object);
    spiders.nextSpiders = makeSpiderGroup(object);
    spiders.leftB = launcher.leftB;
    spiders.rightB = launcher.rightB;
    spiders.minSpiderSpace = 0.6f;
    spiders.normalSpiderSpace = 1.5f;
    // By these averages a spider walks half of the time, 2 out of 4. The tight values below give
    // 0.7 out of 3.2, or about a fifth, so spiders short of room mostly stand still.
    spiders.normalAverageWalkTIme = spiders.normalAverageStopTIme = 2;
    spiders.tightAverageWalkTIme = 0.7f;
    spiders.tightAverageStopTIme = 2.5f;
    spiders.spiderRandomizationTIme = 0.5f;
    spiders.spiderWalkSpeed = 0.01f;
    return &spiders;
}

/// A part of a present, which flies by `flight` and fades when it opens.
Ref<Object> addPresentPart(Ref<Object> present, const char* art, Vec2 size, float y, float flight, float turn) {
    constexpr float pause = 0.3f;
    constexpr float end = 1.1f;
    // A track keeps its first value up to `pause` and then runs to its last value at `end`. The
    // lid, for example, stays at y = 1.7 until 0.3, then rises by 2.6 to 4.3 at 1.1 while it turns
    // to 24 degrees and fades out.
    const auto opening = [](Property property, float from, float to) {
        return AnimationClip::Track{"", std::move(property), {{0, from}, {pause, from}, {end, to}}};
    };
    const std::vector tracks{opening(animate::y, y, y + flight), opening(animate::angle, 0, turn),
                             opening(animate::alpha, 1, 0)};

    const auto part = present->addChild("part", {0, y, 0});
    part->add<Sprite>(Picture::art(art), size);
    // Both clips share the same tracks. "wrapped" stops at `pause`, while every value is still at
    // its start, so it shows the closed present and also puts back the place, angle and opacity
    // after an opening. "open" plays on to the end, where its cue hides the part; no track undoes
    // that.
    part->add<Animator>(std::vector<AnimationClip>{
        {.name = "wrapped", .duration = pause, .tracks = tracks},
        {.name = "open", .duration = end, .tracks = tracks, .cues = {{end, [](Object& opened) { opened.hide(); }}}}});
    return part;
}

Mode2LevelMenager::present makePresent(Ref<Object> world) {
    const auto present = world->addChild("present", {0, 0, presentDepth});
    present->hide();
    return {present,
            {addPresentPart(present, "play/present-box", {3, 3}, -0.6f, -2, -8),
             addPresentPart(present, "play/present-lid", {3.3f, 1.8f}, 1.7f, 2.6f, 24)}};
}

} // namespace

void buildSeasonalDecorations(Ref<Object> world, Mode2LevelMenager& sequence) {
    sequence.spiders = addSpiders(world, *sequence.LauncherScript);
    sequence.presents = {makePresent(world)};
}

} // namespace pinvale::content
