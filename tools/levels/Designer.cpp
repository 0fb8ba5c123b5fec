/*
 * Designs levels backwards: it follows random shots through a closed frame, cuts an exit where a
 * good one arrives, and has the game confirm the result. Designer::design does this for one layout
 * after another, through layOut, hasRoom, Search, the test for luck and confirm, so the forecast
 * sorts out candidates before the bench sees one. All random choices draw from the designer's one
 * generator, so a change in the number or order of draws changes what a seed gives. A confirmed
 * level joins the avoided ones before it is returned.
 */
#include "Designer.h"

#include <fmt/format.h>

#include "Likeness.h"
#include "Sketch.h"
#include "levelformat/LevelCode.h"

namespace pinvale::levels {
namespace {

using drive::Flight;
using drive::Forecast;
using drive::ShotPlan;

// With the limits below, one call of design tries at most 90 layouts of at most 160 shots, and
// gives up early after 12 refusals.
constexpr int layoutsTried = 90;
constexpr int shotsPerLayout = 160;
// Counts exits cut, not drafts kept. It is tested between shots, so one flight with several good
// hits can go past it.
constexpr int exitsPerLayout = 8;
constexpr int mostRefusals = 12; ///< By the game, of what the forecast liked.

/// Equal for levels that differ only by a reflection or by small shifts.
std::string fingerprint(const LevelDescription& level) {
    const Vec2 holder = level.ballHolder.position;
    const Vec2 exit = drive::exitSpan(level).center;
    // Only the exit's height counts, so left and right do not matter, and its sign turns over for
    // a holder in the upper half. A holder at -5 with the exit at 6 and a holder at 5 with the
    // exit at -6 both give 6 / 2.5 = 2.4, which rounds to 2.
    const float depth = holder.y > 0.1f ? -exit.y : exit.y;
    std::string kinds;
    for (const ObjectDescription& object : level.objects) kinds += static_cast<char>('A' + typeDigit(object.kind));
    std::ranges::sort(kinds);
    return fmt::format("{} {} {} {}", kinds, level.frame.size(), level.bounces, std::lround(depth / 2.5f));
}

bool isBand(const Motif& motif) {
    return motif.room == Room::Island || motif.room == Room::Barrier;
}

// The brief must hold at least one motif, as the first is read without a test. The shuffle works
// on a copy, so either of two motifs may be drawn first while the brief stays as it was.
Sketch layOut(const Brief& brief, Random& random) {
    std::vector<const Motif*> motifs = brief.motifs;
    const bool anyHandsOn = std::ranges::any_of(motifs, &Motif::handsOn);
    const bool anyUpright = std::ranges::any_of(motifs, &Motif::upright);
    Sketch sketch(random, !brief.upright && !anyHandsOn && !anyUpright);

    random.shuffle(motifs);
    // A motif on its own, or with only a shaped frame beside it, starts at 0, 0.6 or 1.2. Two
    // bands have to share the height: the first is drawn at -0.5 and the second at 2.0.
    const bool isAlone = motifs.size() == 1 || motifs[0]->room == Room::Frame || motifs[1]->room == Room::Frame;
    float y = isAlone ? sketch.pick({0.0f, 0.6f, 1.2f}) : -0.5f;
    for (const Motif* motif : motifs) {
        const std::size_t objectsBefore = sketch.level.objects.size(), needsBefore = sketch.needs.size();
        // Compared after the drawing, to tell whether the motif itself added a need or changed
        // where the exit may be.
        const float exitBefore = sketch.exitBeyond();
        motif->draw(sketch, y);
        if (isBand(*motif) && !isAlone) y += 2.5f;

        // A motif that asks for nothing in particular must at least be met.
        const std::size_t drawn = sketch.level.objects.size() - objectsBefore;
        if (drawn > 0 && sketch.needs.size() == needsBefore && sketch.exitBeyond() == exitBefore) {
            sketch.needAnyOfLast(drawn);
        }
    }
    return sketch;
}

/// The holder's ring is free, and a shaped frame cuts through nothing.
bool hasRoom(const LevelDescription& level) {
    const Forecast forecast(level, {}, Forecast::Exit::None);
    const BallHolderDescription& holder = level.ballHolder;
    if (forecast.clearance(holder.position) < holder.scale) return false;
    // The hundredth lets a ring pass that just touches the frame.
    if (forecast.frameClearance(holder.position) < holder.scale - 0.01f) return false;
    if (!level.hasCustomFrame()) return true;

    for (const WallSpan& wall : drive::frameWalls(level)) {
        // Samples the wall every 0.2 from one end, and asks for 0.2 of free space around each
        // sample, so the samples' circles overlap and leave no gap between them.
        for (float offset = -wall.halfLength; offset < wall.halfLength; offset += 0.2f) {
            if (forecast.clearance(wall.at(offset)) < 0.2f) return false;
        }
    }
    return true;
}

ExitSide sideFacing(Vec2 outwards) {
    // A tie counts as vertical: (0.5, -0.5) faces Bottom.
    if (std::abs(outwards.x) > std::abs(outwards.y)) return outwards.x < 0 ? ExitSide::Left : ExitSide::Right;
    return outwards.y < 0 ? ExitSide::Bottom : ExitSide::Top;
}

/// Cuts the exit around `hit`, on a grid of a quarter unit. False when it would be awkward there.
bool cutExit(LevelDescription& level, const Flight::FrameHit& hit, float halfLength) {
    // The cosine between the heading and the way straight out, so about 63 degrees from head-on is
    // the limit. It also keeps the division by steepness below away from zero.
    constexpr float flattestArrival = 0.45f;
    const WallSpan wall = drive::frameWalls(level)[hit.wall];
    const Vec2 along = direction(wall.angle);
    const float offset = glm::dot(hit.point - wall.center, along);
    // The hit point must lie off the wall: the way from it to the nearest point of the wall is
    // what gives the outward direction.
    const Vec2 outwards = normalized(wall.at(offset) - hit.point);
    const float steepness = glm::dot(hit.heading, outwards);
    const float reach = wall.halfLength - halfLength - 0.3f;
    if (steepness < flattestArrival || reach < 0) return false;

    const float arrival = offset + 0.1f * glm::dot(hit.heading, along) / steepness;
    // The clamp comes after the rounding, so the margin at the wall's ends wins over the grid.
    // With a wall of half length 2 and an exit of 0.8, reach is 0.9: an arrival at 1.1 rounds to
    // 1.0 and ends at 0.9.
    const float position = std::clamp(std::round(arrival * 4) / 4, -reach, reach);
    level.bounces = hit.bounces;
    if (level.hasCustomFrame()) {
        level.exit = {.position = position, .halfLength = halfLength, .segment = hit.wall};
        level.customExitSide = sideFacing(outwards);
    } else {
        // In a plain frame the wall's index doubles as the ExitSide, so frameWalls must list those
        // walls in the order of the enumerators. The position is a coordinate of the level here,
        // but an offset from the wall's center in a custom frame.
        const Vec2 center = wall.at(position);
        level.exit = {static_cast<ExitSide>(hit.wall), isHorizontal(wall.angle) ? center.x : center.y, halfLength};
    }
    return true;
}

bool exitIsClear(const LevelDescription& level) {
    const Forecast forecast(level);
    const WallSpan exit = drive::exitSpan(level);
    // Tests both ends, the center and the points halfway: every 0.4 for an exit of half length
    // 0.8.
    return std::ranges::all_of(std::array{-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}, [&](float share) {
        const Vec2 point = exit.at(share * exit.halfLength);
        return forecast.clearance(point) > 0.35f &&
               glm::distance(point, level.ballHolder.position) > level.ballHolder.scale + 0.3f;
    });
}

/// A level and a shot that the forecast solves it with.
struct Draft {
    LevelDescription level;
    ShotPlan plan;
    Flight flight;
    // The narrowest aim window among the launches, in degrees.
    float window = 0;

    /// Higher for a shot that makes more of the level, and is not a needle's eye.
    float appeal() const { return std::min(flight.obstacleBounces, 3) + std::min(window, 8.0f) / 4; }
};

/// Looks for shots through one sketch.
class Search {
public:
    // Keeps references to the sketch, the brief and the random source, so all three must outlive
    // the search.
    Search(Sketch& sketch, const Brief& brief, float window, Random& random)
        : sketch_(sketch), brief_(brief), window_(window), random_(random) {}

    // One forecast of the closed frame serves all shots, because the exit is chosen from the hits
    // afterwards. Each candidate exit then gets a forecast of its own in judge.
    std::vector<Draft> run() {
        LevelDescription closed = prepared(sketch_.level);
        closed.bounces = brief_.mostBounces;
        const Forecast forecast(closed, sketch_.handiwork, Forecast::Exit::None);

        std::vector<Draft> drafts;
        ShotPlan plan{{0}, sketch_.shotTime, sketch_.pull};
        for (int shot = 0, exits = 0; shot < shotsPerLayout && exits < exitsPerLayout; ++shot) {
            plan.angles.back() = random_.range(0.0f, 360.0f);
            // The time is drawn anew, 0.3 to 2.0 after shotTime, only while there is one launch.
            // Once a second is added, the first must keep its time, or the ball might no longer
            // reach the stop spot.
            if (sketch_.isTimed() && plan.angles.size() == 1)
                plan.time = sketch_.shotTime + 0.1f * random_.range(3, 20);
            if (brief_.forwards && !sketch_.isForwards(plan.angles.front())) continue;
            const Flight flight = forecast.fly(plan);
            if (leadsOn(flight, plan)) {
                // The zero only makes room: the next round draws this angle, while the earlier
                // ones stay as they are for the rest of the search.
                plan.angles.push_back(0);
                continue;
            }
            for (const Flight::FrameHit& hit : flight.frameHits) {
                // Starts from the sketch's own objects, not the prepared ones, since this is the
                // level that ships.
                LevelDescription level = sketch_.level;
                // cutExit must run before exitIsClear, which reads the exit that it sets. A hit
                // that deserves no exit also draws no random length.
                if (!deservesExit(hit) || !cutExit(level, hit, exitHalfLength()) || !exitIsClear(level)) continue;
                ++exits;
                if (auto draft = judge(std::move(level), plan)) drafts.push_back(std::move(*draft));
            }
        }
        return drafts;
    }

private:
    LevelDescription prepared(LevelDescription level) const {
        level.objects = sketch_.prepared;
        return level;
    }

    float exitHalfLength() { return window_ >= 6 ? sketch_.pick({0.8f, 1.0f}) : sketch_.pick({0.6f, 0.7f, 0.85f}); }

    /// The ball has reached a further stop spot, with bounces to spare.
    bool leadsOn(const Flight& flight, const ShotPlan& plan) const {
        // Each launch must have ended in a stop spot of its own. With two angles, two different
        // spots must have been used, in at most two bounces; falling back into the first spot
        // leaves the count at one and does not lead on.
        int spotsUsed = 0;
        for (std::size_t i = 0; i < sketch_.prepared.size(); ++i) {
            spotsUsed += sketch_.prepared[i].kind == ObjectKind::StopSpot && (flight.used & drive::objectBit(i));
        }
        return flight.end == Flight::End::Caught && spotsUsed == std::ssize(plan.angles) &&
               flight.bounces <= std::min(spotsUsed, brief_.mostBounces);
    }

    bool meetsNeeds(drive::ObjectSet used) const {
        // Each need is a set of objects of which one is enough, but every need must be met. No
        // needs at all counts as met.
        return std::ranges::all_of(sketch_.needs, [used](drive::ObjectSet need) { return (need & used) != 0; });
    }

    bool deservesExit(const Flight::FrameHit& hit) const {
        constexpr float shortestFlight = 5;
        return hit.bounces >= brief_.fewestBounces && hit.distance > shortestFlight && meetsNeeds(hit.used) &&
               sketch_.allowsExitAt(hit.point);
    }

    /// Turns one launch to the middle of its window, and tells that window's width.
    static float centerAim(const Forecast& forecast, ShotPlan& plan, std::size_t launch) {
        // The plan must solve the level as it comes in. Each side is tried in steps of 0.4 until a
        // shot fails or 14 degrees are reached: 2.0 free one way and 0.8 the other turn the aim by
        // 0.6 and report a window of 2.8.
        constexpr float step = 0.4f, widest = 14;
        const auto slack = [&](float way) {
            ShotPlan turned = plan;
            float turn = 0;
            for (; turn < widest; turn += step) {
                turned.angles[launch] += way * step;
                if (!forecast.fly(turned).solved()) break;
            }
            return turn;
        };
        const float left = slack(1), right = slack(-1);
        plan.angles[launch] += (left - right) / 2;
        return left + right;
    }

    bool forgivesTiming(const Forecast& forecast, const ShotPlan& plan) const {
        return !sketch_.isTimed() || std::ranges::all_of(std::array{-0.16f, -0.08f, 0.08f, 0.16f}, [&](float shift) {
            return forecast.fly({plan.angles, plan.time + shift, plan.pull}).solved();
        });
    }

    // Works on copies, so centering the aim here does not disturb the plan that run goes on with.
    // The window starts above any that centerAim can report and shrinks to the narrowest launch.
    std::optional<Draft> judge(LevelDescription level, ShotPlan plan) const {
        const Forecast forecast(prepared(level), sketch_.handiwork);
        if (!forecast.fly(plan).solved()) return std::nullopt;
        float window = 360;
        for (std::size_t launch = 0; launch < plan.angles.size(); ++launch) {
            window = std::min(window, centerAim(forecast, plan, launch));
            if (window < window_) return std::nullopt;
        }
        // Flown again because the centered angles make a different flight, which may miss a needed
        // object or the exit.
        Flight flight = forecast.fly(plan);
        if (!flight.solved() || !meetsNeeds(flight.used) || !forgivesTiming(forecast, plan)) return std::nullopt;
        // Every planned launch must really have been made; a flight solved before the last one
        // would carry a useless angle.
        if (flight.gestures.size() != plan.angles.size()) return std::nullopt;

        const bool takesHandiwork = sketch_.heldButton || !sketch_.preparations.empty();
        // The level must not fall to the same shot with its objects unprepared and no button held,
        // or the handiwork would be pointless.
        if (takesHandiwork && Forecast(level).fly(plan).solved()) return std::nullopt;
        return Draft{std::move(level), std::move(plan), std::move(flight), window};
    }

    Sketch& sketch_;
    const Brief& brief_;
    float window_;
    Random& random_;
};

/// Sweeps the circle. The limit leaves a margin below one in ten for what the forecast gets wrong.
bool yieldsToLuck(const Draft& draft, Random& random) {
    // The eighteenth lucky shot settles it, at 18 / 240 = 7.5 percent, and ends the loop. First
    // launches are spaced evenly, 1.5 degrees apart; further launches and the time are random.
    constexpr int shots = 240, mostLucky = 17;
    const Forecast forecast(draft.level);
    int lucky = 0;
    for (int shot = 0; shot < shots && lucky <= mostLucky; ++shot) {
        ShotPlan plan{{360.0f * shot / shots}, random.range(0.0f, 3.0f)};
        while (plan.angles.size() < draft.plan.angles.size()) plan.angles.push_back(random.range(0.0f, 360.0f));
        lucky += forecast.fly(plan).solved();
    }
    return lucky > mostLucky;
}

/// Rounded as the lists store it, so that what is confirmed is what is shipped.
std::vector<Gesture> solutionOf(const Sketch& sketch, const Flight& flight) {
    std::vector<Gesture> gestures = sketch.preparations;
    gestures.insert(gestures.end(), flight.gestures.begin(), flight.gestures.end());
    if (sketch.heldButton) {
        // Needs a gesture before it, which judge ensures. If the last one starts at 1.0, is held
        // for 0.3 and holdAfter is 0.6, the button is pressed at 1.75; with the flight ending at
        // 4.0 it is held for 2.75, until 4.5.
        const float time = gestures.back().time + gestures.back().hold + *sketch.handiwork.holdAfter - 0.15f;
        gestures.push_back({time, *sketch.heldButton, *sketch.heldButton, flight.endTime - time + 0.5f});
    }
    const auto rounded = [](auto value) { return glm::round(value * 1000.0f) / 1000.0f; };
    for (Gesture& gesture : gestures) {
        gesture = {rounded(gesture.time), rounded(gesture.press), rounded(gesture.release), rounded(gesture.hold)};
    }
    return gestures;
}

std::optional<Design> confirm(Bench& bench, const Sketch& sketch, const Draft& draft, float window) {
    const auto code = levelcode::encode(draft.level);
    if (!code) throw std::runtime_error("a motif cannot be written: " + code.failure().message);
    const std::vector<Gesture> solution = solutionOf(sketch, draft.flight);
    if (!bench.solves(*code, solution)) return std::nullopt;

    // hintCode names no level, so it is read right after solves, before the bench is used for the
    // trials below.
    const ListedLevel listed{*code, static_cast<int>(draft.level.exitSide()), bench.hintCode(), solution};
    // This window is the brief's fair one, which is smaller than the one the forecast had to find.
    if (!bench.forgivesAim(*code, solution, window) || !bench.forgivesTiming(*code, solution)) return std::nullopt;
    return Design{listed, draft.level, draft.window, draft.flight.obstacleBounces};
}

/// As its code gives it back, rounded: a level is compared with others as it is shipped.
LevelDescription asShipped(const LevelDescription& level) {
    const auto code = levelcode::encode(level);
    if (!code) throw std::runtime_error("a motif cannot be written: " + code.failure().message);
    return *levelcode::parse(*code);
}

} // namespace

// The solution must not be empty, nor the window zero. A window of 3 degrees, 4 bounces and one
// gesture at time 0 give 4 + 2 + 0.5 = 6.5.
float difficultyOf(const LevelDescription& level, const std::vector<Gesture>& solution, float window) {
    const bool isTimed = solution.front().time > 0;
    return 12 / window + 0.5f * level.bounces + 0.5f * solution.size() + (isTimed ? 1 : 0);
}

float Design::difficulty() const {
    return difficultyOf(level, listed.solution, window);
}

bool canShareALevel(const Motif& first, const Motif& second) {
    if (&first == &second || (first.handsOn && second.handsOn)) return false;
    // One of the two has to be an Island: it goes with a Frame, a Barrier or another Island, but
    // not with a Field. Two Barriers are refused. Both orders are tried below, so the order of the
    // arguments does not matter.
    const auto hosts = [](const Motif& host, const Motif& guest) {
        if (host.room == Room::Frame) return guest.room == Room::Island;
        // Two walls across leave little to aim at.
        return host.room != Room::Field && guest.room == Room::Island;
    };
    return hosts(first, second) || hosts(second, first);
}

void Designer::avoid(const LevelDescription& level) {
    taken_.insert(fingerprint(level));
    avoided_.push_back(asShipped(level));
}

// Compares the level as given, while the list holds levels as their codes give them, so pass one
// that has been through its code.
bool Designer::repeatsAvoided(const LevelDescription& level) const {
    return std::ranges::any_of(avoided_, [&](const LevelDescription& other) { return areNearCopies(level, other); });
}

bool Designer::isNew(const LevelDescription& level) const {
    // The fingerprint comes first because it spares the encoding and the comparison with each
    // avoided level.
    return !taken_.contains(fingerprint(level)) && !repeatsAvoided(asShipped(level));
}

std::optional<Design> Designer::design(const Brief& brief) {
    // The forecast's window must exceed the fair one, for the game to agree with it at the edges.
    const float leastWindow = brief.window * 1.2f + 0.6f;
    int refusals = 0;
    for (int layout = 0; layout < layoutsTried && refusals < mostRefusals; ++layout) {
        Sketch sketch = layOut(brief, random_);
        if (!hasRoom(sketch.level)) continue;

        // Begins at the comfortable window and reaches the least one a third of the way through,
        // as 3 * 30 / 90 = 1; from there on max holds it at the least. A brief with a window of 1
        // has a least window of 1.8.
        const float window = std::max(leastWindow, blend(brief.comfort, leastWindow, 3.0f * layout / layoutsTried));
        std::vector<Draft> drafts = Search(sketch, brief, window, random_).run();
        std::ranges::stable_sort(drafts, std::greater(), &Draft::appeal);
        // Drafts are sorted by appeal, so the first that passes is the best, and the costly sweep
        // for luck stops there. One draft of each layout at most goes to the game.
        const auto best = std::ranges::find_if(drafts, [&](const Draft& draft) {
            return isNew(draft.level) && (brief.allowsLuck || !yieldsToLuck(draft, random_));
        });
        if (best == drafts.end()) continue;

        if (auto design = confirm(bench_, sketch, *best, brief.window)) {
            avoid(design->level);
            return design;
        }
        ++refusals;
    }
    return std::nullopt;
}

} // namespace pinvale::levels
