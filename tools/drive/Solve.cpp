/*
 * Finds gestures that solve a level and plays them. `solveLevelInPlay` looks up the code in play,
 * tries the solution stored in the shipped lists, and failing that plays the shots from
 * `shotsToTry` until one works. Those come from `sweep`, which flies a full circle of angles
 * through the forecast and recurses from stop spots. The forecast only picks and orders the tries;
 * the running game decides whether one solves the level.
 */
#include "drive/Forecast.h"
#include "drive/Game.h"
#include "drive/Playing.h"
#include "levelcode/levelCreator.h"
#include "levelformat/LevelCode.h"
#include "play/Mode2LevelMenager.h"
#include "play/Movement2.h"
#include "userlevels/userLevel.h"

namespace pinvale::drive {
namespace {

constexpr int anglesTried = 360;

struct Candidate {
    int promise; ///< How many of its neighbours the forecast solves, counting itself.
    std::vector<Gesture> gestures;
};

/// Adds every way to go on from `plan`, following the middle of each fan of shots that ends on a stop spot.
void sweep(const Forecast& forecast, ShotPlan plan, std::vector<Candidate>& found) {
    constexpr std::size_t mostLaunches = 3;
    constexpr int neighbours = 3;
    // Adds the slot for this launch's angle. The plan is a copy, so a deeper sweep leaves the
    // caller's angles alone.
    plan.angles.push_back(0);
    std::vector<Flight> flights;
    for (int angle = 0; angle < anglesTried; ++angle) {
        plan.angles.back() = static_cast<float>(angle);
        flights.push_back(forecast.fly(plan));
    }

    int fanWidth = 0;
    for (int angle = 0; angle < anglesTried; ++angle) {
        int promise = 0;
        // Stays at 0 unless the angle itself solves, and reaches 7 when three neighbours on both
        // sides do too. Indexes wrap around the circle: for angle 1, step -3 gives (1 - 3 + 360) %
        // 360 = 358.
        for (int step = -neighbours; step <= neighbours && flights[angle].solved(); ++step) {
            promise += flights[(angle + step + anglesTried) % anglesTried].solved();
        }
        // First launches are kept even without promise, as a last resort where the forecast is
        // mistaken. Later launches must be forecast to solve.
        if (promise > 0 || plan.angles.size() == 1) found.push_back({promise, flights[angle].gestures});

        if (flights[angle].end == Flight::End::Caught) {
            ++fanWidth;
        } else if (const int width = std::exchange(fanWidth, 0); width > 1 && plan.angles.size() < mostLaunches) {
            // The loop is one past the fan here. Catches at 10, 11 and 12 are noticed at 13 with
            // width 3, which gives 13 - 4 / 2 = 11, the middle.
            plan.angles.back() = static_cast<float>(angle) - static_cast<float>(width + 1) / 2;
            sweep(forecast, plan, found);
        }
    }
}

std::string codeInPlay() {
    const Mode2LevelMenager& sequence = *Mode2LevelMenager::instance;
    const auto level = Mode2LevelMenager::instance->getCurrentLevel();
    if (!level || !level->LevelObject || !level->LevelObject->isLive()) throw std::runtime_error("no level is in play");
    // A level started from a code has it in `realLevel`; otherwise the user level slots are
    // searched for the same object, and the creator's current code is the fallback.
    if (level == sequence.codeLevelLevelMode) return sequence.realLevel->code;
    for (const auto& slot : levelCreator::instance->userLevels) {
        if (slot->userlevel == level->LevelObject) return slot->code;
    }
    return levelCreator::instance->code;
}

// Compares in play form, so other codes are converted first. Empty means that no list has the
// level or that the first match has no solution stored.
std::vector<Gesture> storedSolution(const std::string& code) {
    const std::string wanted = levelcode::isPlayForm(code) ? code : levelcode::playForm(code);
    for (const auto& [name, levels] : shippedLists()) {
        const auto found = std::ranges::find(levels, wanted, &ListedLevel::code);
        if (found != levels.end()) return found->solution;
    }
    return {};
}

} // namespace

std::vector<std::pair<std::string, std::vector<ListedLevel>>> shippedLists() {
    std::vector<std::pair<std::string, std::vector<ListedLevel>>> lists;
    for (const char* name : {"built-in", "halloween", "christmas", "best-of", "best-of-hardest", "best-of-satisfying",
                             "best-of-attractive", "online"}) {
        lists.emplace_back(name, loadLevelList(name));
    }
    std::vector<ListedLevel> collected;
    for (const ListedCollection& collection : loadCollections()) {
        collected.insert(collected.end(), collection.levels.begin(), collection.levels.end());
    }
    lists.emplace_back("collections", std::move(collected));
    return lists;
}

std::vector<std::vector<Gesture>> shotsToTry(const std::string& code) {
    const auto level = levelcode::parse(code);
    if (!level) throw std::runtime_error("the level code cannot be read: " + level.failure().message);

    std::vector<Candidate> candidates;
    sweep(Forecast(*level), {}, candidates);
    // Stable, so shots of equal promise stay in the order in which the sweep found them.
    std::ranges::stable_sort(candidates, std::greater(), &Candidate::promise);

    std::vector<std::vector<Gesture>> shots;
    for (Candidate& candidate : candidates) {
        for (Gesture& gesture : candidate.gestures) {
            // The forecast works without zoom, so its points are scaled to the level's zoom here;
            // the times stay as they are.
            gesture.press *= zoomScale(level->zoomIndex);
            gesture.release *= zoomScale(level->zoomIndex);
        }
        shots.push_back(std::move(candidate.gestures));
    }
    return shots;
}

void solveLevelInPlay(Driver& driver) {
    // Waits out the transition, the previous exit and the countdown before asking which level is
    // in play.
    driver.until([] {
        return !Mode2LevelMenager::instance->StartTransition && !Movement2::instance->IsOut &&
               !Movement2::instance->isPlaying321Go();
    });
    const std::string code = codeInPlay();

    // A solution's times count from the start of an attempt, so each try begins a new one.
    const auto solvesAfresh = [&](const std::vector<Gesture>& gestures) {
        Movement2::instance->Restart();
        return solves(driver, gestures);
    };
    // A stored solution that fails in play is no error; the search simply takes over and stops at
    // the first shot that solves.
    if (const auto stored = storedSolution(code); !stored.empty() && solvesAfresh(stored)) return;
    if (!std::ranges::any_of(shotsToTry(code), solvesAfresh)) throw std::runtime_error("no shot solves this level");
}

} // namespace pinvale::drive
