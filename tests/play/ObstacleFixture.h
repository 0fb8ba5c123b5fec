#pragma once

#include "editor/placableObject.h"
#include "levelcode/LevelBuilder.h"
#include "support/PlayTest.h"

namespace pinvale::test {

/// Small levels in which the ball starts at (0, -2.5), straight below the exit.
class ObstacleFixture : public PlayTest {
public:
    using Objects = std::vector<ObjectDescription>;
    static constexpr float up = 90;

    using PlayTest::ballPosition, PlayTest::launcher, PlayTest::outcome, PlayTest::play, PlayTest::shoot;

    void playWith(Objects objects, int bounces = 0, int version = levelCodeVersion) {
        LevelDescription level{.bounces = bounces, .ballHolder = {{0, -2.5f}}, .objects = std::move(objects)};
        playLevel(level);
        if (version != levelCodeVersion) {
            level.version = version;
            buildLevel(level, levelCreator::instance->realFrame(), levelCreator::instance->prefabs, BuildTarget::Play);
        }
        frames();
    }

    static Ref<Object> holder() { return levelCreator::instance->realObstacleHolder; }
    /// The level's object of that number, also inside a group.
    static Object& placed(int id) {
        for (const auto& placable : holder()->allBelow<placableObject>()) {
            if (placable->ID == id) return *placable->object();
        }
        throw std::out_of_range("no such object");
    }
    static Vec2 placeOf(int id) { return placed(id).position(); }

    void pressAt(Vec2 point) { press(onScreen(point)); }
    void dragTo(Vec2 point) { moveTo(onScreen(point)); }
    void tapAt(Vec2 point) {
        pressAt(point);
        release();
    }
    /// Pulls whatever is at `from` and lets go.
    void fling(Vec2 from, Vec2 to) {
        pressAt(from);
        dragTo(to);
        frames();
        release();
    }
};

} // namespace pinvale::test
