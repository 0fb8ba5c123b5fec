/*
 * Measures levels by playing them in the running game. The tests of aim, timing and luck vary the
 * gestures and hand them to Bench::solves, which loads the level anew for each attempt and plays
 * it on the one driver that a Bench keeps. That driver starts over with a new data folder once its
 * scene has run for long.
 */
#include "Bench.h"

#include "drive/Forecast.h"
#include "drive/Game.h"
#include "levelformat/LevelCode.h"
#include "platform/scene/Guard.h"
#include "play/HintCode.h"
#include "play/Movement2.h"

namespace pinvale::levels {
namespace {

/// The gestures that pull the player's ball, in its holder or on a stop spot.
std::vector<std::size_t> launchesOf(const std::string& code, const Bench::Solution& solution) {
    // The code must be readable, as the result of parse is used unchecked.
    const LevelDescription level = *levelcode::parse(code);
    std::vector<std::size_t> launches;
    for (std::size_t i = 0; i < solution.size(); ++i) {
        const auto isAt = [&](Vec2 place) { return glm::distance(place, solution[i].press) < 0.1f; };
        const auto isPressedSpot = [&](const ObjectDescription& object) {
            return object.kind == ObjectKind::StopSpot && isAt(object.position);
        };
        if (isAt(level.ballHolder.position) || std::ranges::any_of(level.objects, isPressedSpot)) launches.push_back(i);
    }
    return launches;
}

// Turns the release around the press, which keeps the length of the pull: from a press at (0, 0),
// a release at (3, 4) stays 5 away at any angle.
Bench::Solution turned(Bench::Solution solution, std::size_t launch, float degrees) {
    Gesture& gesture = solution[launch];
    gesture.release = gesture.press + rotated(gesture.release - gesture.press, degrees);
    return solution;
}

} // namespace

float fairWindow(std::optional<int> builtInIndex) {
    if (!builtInIndex || *builtInIndex >= 100) return 1;
    return *builtInIndex < 16 ? 6 : 2.5f;
}

Bench::Bench() {
    startAsNewPlayer();
}

void Bench::startAsNewPlayer() {
    // The driver quits first, because emplace destroys the previous folder before it makes the
    // next.
    driver_.quit();
    driver_.options = drive::gameOptions(folder_.emplace().path());
    drive::bootToStartScreen(driver_);
}

bool Bench::solves(const std::string& code, const Solution& solution) {
    // Long play unlocks a skin, whose reveal would block the launcher.
    constexpr float longestSitting = 600;
    if (scene().time() > longestSitting) startAsNewPlayer();

    // Earlier exceptions stay in the count, so only a change during this attempt matters.
    const int caught = caughtExceptionCount();
    drive::loadCode(code);
    const bool solved = drive::solves(driver_, solution);
    if (caughtExceptionCount() != caught) throw std::runtime_error("the game threw an exception while playing " + code);
    return solved;
}

// Reads what the last attempt left behind, so it has to be called before another solution is
// played.
std::string Bench::hintCode() const {
    return hintcode::write(Movement2::instance->collisionPoints);
}

// Tries just the two ends of the range, one launch at a time. A solution without launches passes.
bool Bench::forgivesAim(const std::string& code, const Solution& solution, float degrees) {
    return std::ranges::all_of(launchesOf(code, solution), [&](std::size_t launch) {
        return solves(code, turned(solution, launch, -degrees / 2)) &&
               solves(code, turned(solution, launch, degrees / 2));
    });
}

bool Bench::forgivesTiming(const std::string& code, const Solution& solution) {
    constexpr float slack = 0.1f;
    for (std::size_t first = 0; first < solution.size(); ++first) {
        // An earlier shift would give this gesture a time below zero.
        if (solution[first].time < slack) continue;
        for (const float shift : {-slack, slack}) {
            Solution shifted = solution;
            // Later gestures move along, which keeps the gaps between them: with `first` at 1, the
            // times 0, 1 and 2.5 become 0, 0.9 and 2.4, then 0, 1.1 and 2.6.
            for (std::size_t i = first; i < shifted.size(); ++i) shifted[i].time += shift;
            if (!solves(code, shifted)) return false;
        }
    }
    return true;
}

float Bench::aimWindow(const std::string& code, const Solution& solution, float cap) {
    constexpr float step = 0.25f;
    if (forgivesAim(code, solution, cap)) return cap;
    for (const std::size_t launch : launchesOf(code, solution)) {
        float window = 0;
        for (const float way : {-step, step}) {
            // Steps outwards until a turn fails. If -0.25, -0.5 and 0.25 solve but -0.75 and 0.5
            // do not, the window is 0.75.
            for (float turn = way; window < cap && solves(code, turned(solution, launch, turn)); turn += way) {
                window += step;
            }
        }
        // The least window so far caps the rest, so later launches are not measured further than
        // can matter.
        cap = std::min(cap, window);
    }
    return cap;
}

int Bench::luckyShots(const std::string& code, int shots, Random& random) {
    const drive::Forecast forecast(*levelcode::parse(code));
    int lucky = 0;
    for (int shot = 0; shot < shots; ++shot) {
        const drive::ShotPlan plan{{random.range(0.0f, 360.0f)}, random.range(0.0f, 1.0f)};
        lucky += solves(code, forecast.fly(plan).gestures);
    }
    return lucky;
}

} // namespace pinvale::levels
