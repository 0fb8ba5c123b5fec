/*
 * Times the game's frames in two ways, advancing a level without drawing and reading back the
 * picture of a screen, and gives a plain SDL loop to compare with. Each game benchmark starts from
 * BenchGame, which leaves the list of levels open, so goHome has to come before anything else.
 * Setup and the first picture stay outside the timed loops.
 */
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <utility>

#include "BenchGame.h"
#include "levelcode/levelCreator.h"
#include "levelformat/LevelCode.h"
#include "play/Movement2.h"

// Frames of the whole game: a busy level undrawn, and the drawing of its busiest screens beside a bare SDL loop.
namespace pinvale {
namespace {

// Each wall goes between its place and one 0.2 further along both axes, turning by 90 degrees. The
// level is encoded and read back as a code, so a game must already be running to take it.
void playSixtyMovingWalls() {
    LevelDescription level{.bounces = 3};
    for (int i = 0; i < 60; ++i) {
        const Vec2 position = Vec2(-1.4f, -1.9f) + Vec2(i % 5, i / 5) * Vec2(0.7f, 0.45f);
        level.objects.push_back({ObjectKind::Wall, position});
        level.objects.back().motion = Motion{.keyframes = {{position}, {position + 0.2f, 90}}};
    }
    levelCreator::instance->readCode(*levelcode::encode(level));
}

void goHome(drive::Driver& driver) {
    Movement2::instance->closeCreativeMenu();
    driver.wait(1);
}

void gameFrame(benchmark::State& state) {
    BenchGame game;
    goHome(game.driver);
    Movement2::instance->StartPanel->hide();
    playSixtyMovingWalls();
    for (auto _ : state) game.driver.frames();
}
BENCHMARK(gameFrame)->Name("Frame/Game")->Unit(benchmark::kMicrosecond);

/// Both drawing benchmarks read the picture back, which makes the driver finish its work.
void drawScreen(benchmark::State& state, const char* button) {
    BenchGame game;
    goHome(game.driver);
    // A null button stands for the start screen, where goHome has already led.
    if (button) game.driver.tap(button);
    game.driver.wait(2);
    // Drawn once untimed, so that work done only for a first picture is not counted.
    game.driver.picture();
    for (auto _ : state) benchmark::DoNotOptimize(game.driver.picture());
}
BENCHMARK_CAPTURE(drawScreen, start, nullptr)
    ->Name("Draw/Start")
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
// The other screens that draw the most, so that the busiest of them is the one compared with Draw/SDL.
const bool otherScreens = [] {
    constexpr std::pair<const char*, const char*> screens[] = {
        {"Draw/Shop", "shop"},         {"Draw/Levels", "levels"},           {"Draw/Level", "play"},
        {"Draw/Feed", "userLevels"},   {"Draw/Collections", "collections"}, {"Draw/Specials", "specials"},
        {"Draw/Trophies", "trophies"},
    };
    // Runs during static initialization, so that these are registered before main starts the
    // benchmarks.
    for (const auto& [name, button] : screens) {
        benchmark::RegisterBenchmark(name, drawScreen, button)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
    }
    return true;
}();

void drawBareSprites(benchmark::State& state) {
    constexpr int width = 540, height = 960, side = 64, sprites = 300;
    // Must precede the initialization, which picks the driver. The override priority wins over an
    // environment variable.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, side, side);
    // A failed window or renderer leaves the texture null as well, so one check covers all three.
    // After the error the timed loop does not run.
    if (!texture) state.SkipWithError(SDL_GetError());

    // Serves twice: its first 64 by 64 pixels fill the texture, then the whole takes the picture
    // read back, hence the window's size. The half-transparent white gives blending something to
    // do.
    std::vector<std::uint32_t> pixels(width * height, 0x80ffffff);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), side * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    for (auto _ : state) {
        SDL_RenderClear(renderer);
        for (int i = 0; i < sprites; ++i) {
            // Sprites overlap, as they are 64 wide but 34 apart. The last, 299, lies at (476, 893)
            // and ends at (540, 957), still inside the window.
            const SDL_Rect place{i % 15 * 34, i / 15 * 47, side, side};
            SDL_RenderCopy(renderer, texture, nullptr, &place);
        }
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), width * 4);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(drawBareSprites)->Name("Draw/SDL")->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pinvale
