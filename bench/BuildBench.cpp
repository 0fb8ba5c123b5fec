#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "levelcode/levelCreator.h"
#include "levelformat/LevelCode.h"

namespace pinvale {
namespace {

constexpr int smallestLevel = 60;

/// Every kind in turn; one object in four is on a path. The kinds differ in cost, so a larger level repeats those of
/// the smallest: only then do the two times compare.
std::string levelOf(int objectCount) {
    LevelDescription level{.bounces = 3};
    for (int i = 0; i < objectCount; ++i) {
        const Vec2 position{-1.8f + 0.4f * (i % 10), -3.6f + 0.24f * (i / 10)};
        level.objects.push_back({*kindOfDigit(i % smallestLevel % objectKindCount), position, 7.0f * i});
        if (i % 4 == 0) level.objects.back().motion = Motion{.keyframes = {{position}, {-position, 90}}};
    }
    return *levelcode::encode(level);
}

/// From the play form to a live level, the removal of the one before included.
void Build(benchmark::State& state) {
    BenchGame game;
    const std::string code = levelOf(static_cast<int>(state.range(0)));
    levelCreator::instance->readCode(code);
    for (auto _ : state) {
        levelCreator::instance->readCode(code);
        scene().sweep();
    }
}
BENCHMARK(Build)->Arg(smallestLevel)->Arg(5 * smallestLevel)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pinvale
