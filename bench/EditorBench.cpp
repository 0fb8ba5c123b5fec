#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "levelcode/levelCreator.h"
#include "levelformat/LevelCode.h"

namespace pinvale {
namespace {

/// The game, editing a level of 100 objects.
struct FullEditor : BenchGame {
    FullEditor() {
        LevelDescription level;
        for (int i = 0; i < 100; ++i) {
            const Vec2 place{-1.8f + 0.4f * float(i % 10), -1.5f + 0.5f * float(i / 10)};
            level.objects.push_back({static_cast<ObjectKind>(i % objectKindCount), place, float(7 * i), Vec2(0.5f)});
        }
        driver.tapWhenShown("openExistingLevelPanelBtn");
        driver.type(levelcode::editForm(*levelcode::encode(level)));
        driver.tapWhenShown("editExistingLevelBtn");
        driver.tapWhenShown("snapToolXButton");
    }
};

/// One whole frame of a drag, without drawing.
void dragFrame(benchmark::State& state) {
    FullEditor editor;
    editor.driver.press(drive::Driver::onScreen({0.2f, 1}));
    if (!levelCreator::instance->selectedObject) state.SkipWithError("nothing was grabbed");
    float angle = 0;
    for (auto _ : state) editor.driver.moveTo(drive::Driver::onScreen(direction(angle += 5)));
}
BENCHMARK(dragFrame)->Name("Editor/DragFrame")->Unit(benchmark::kMillisecond);

void autosave(benchmark::State& state) {
    FullEditor editor;
    for (auto _ : state) levelCreator::instance->writeAndSave(false);
}
// Few iterations: each leaves four files for the writing thread to sync before the game can quit.
BENCHMARK(autosave)->Name("Editor/Autosave")->Iterations(100)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pinvale
