/*
 * Plays the shipped levels with their stored solutions and reports whatever breaks a rule, or
 * searches for a shot that solves one given code. For verification, a single Verifier goes through
 * the chosen lists, gathering levels and labels as it goes. The comparison for near-copies needs
 * them all, so it comes after the lists, and the summary comes last. Faults are printed and
 * counted rather than thrown, so one run shows them all; the count then fails the command at the
 * end.
 */
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <set>

#include "Bench.h"
#include "Catalog.h"
#include "Commands.h"
#include "Designer.h"
#include "Likeness.h"
#include "levelformat/LevelCode.h"
#include "platform/core/Paths.h"
#include "platform/storage/Files.h"

namespace pinvale::levels {
namespace {

struct Options {
    std::vector<std::string> only;
    int luckShots = 0;
    bool difficulty = false;
};

// Holds the state of one run. checked_ and labels_ grow together, so an index into one fits the
// other.
class Verifier {
public:
    explicit Verifier(const Options& options) : options_(options) {}

    // An empty list is a fault in itself. A level equal to one checked before is skipped, so it is
    // played, labelled and compared only once, under the first list that has it.
    void checkList(const std::string& name, const std::vector<ListedLevel>& levels) {
        if (levels.empty()) report(name, "has no levels");
        for (int index = 0; index < std::ssize(levels); ++index) {
            // The best-of lists repeat built-in levels.
            if (std::ranges::count(checked_, levels[index]) > 0) continue;
            checked_.push_back(levels[index]);
            // Only built-in levels pass their index on, so only there can the fair window depend
            // on a level's place in the list.
            const float window = fairWindow(name == "built-in" ? std::optional(index) : std::nullopt);
            // The reference holds until the next label is added, which is in the next round at the
            // earliest. Labels count from 1: index 0 of a list gives "built-in 1".
            const std::string& label = labels_.emplace_back(fmt::format("{} {}", name, index + 1));
            if (const auto fault = faultOf(levels[index], window)) report(label, *fault);
            // Only the first page of the course may be solved by luck.
            const bool mayBeLucky = name != "built-in" || index < 16;
            if (options_.luckShots > 0) measureLuck(label, levels[index], mayBeLucky);
            if (options_.difficulty) measureDifficulty(label, levels[index]);
        }
    }

    /// The catalog holds no solutions: they are in the list given.
    void checkCatalog(const std::vector<ListedLevel>& solved) {
        // An unreadable catalog counts as one fault and ends this check, not the run.
        const auto json = readFile(assetPath("service/catalog.json"));
        if (!json) return report("catalog", json.failure().message);
        for (const std::string& code : levelCodesIn(*json)) {
            if (std::ranges::count(solved, code, &ListedLevel::code) == 0) report("catalog", "no solution for " + code);
        }
    }

    /// Compares each level with every other, in every list.
    void checkLikeness() {
        std::vector<std::optional<LevelDescription>> levels;
        for (const ListedLevel& level : checked_) {
            auto description = levelcode::parse(level.code);
            // A code that can't be parsed still takes a slot, so that indices keep matching
            // labels_. faultOf has reported it already.
            levels.push_back(description ? std::optional(std::move(*description)) : std::nullopt);
        }
        for (std::size_t first = 0; first < levels.size(); ++first) {
            // Starting past first takes each pair once and no level with itself: 4 levels make 6
            // pairs. The later of the two bears the fault.
            for (std::size_t second = first + 1; second < levels.size(); ++second) {
                if (levels[first] && levels[second] && areNearCopies(*levels[first], *levels[second]))
                    report(labels_[second], "it is a near-copy of " + labels_[first]);
            }
        }
    }

    // The exception is what turns faults into a failing exit status, so it must come after the
    // summary is printed.
    void finish() const {
        fmt::print("{} levels, {} solved, narrowest window {:.2f}°\n", checked_.size(), solved_, narrowest_);
        if (faults_ > 0) throw std::runtime_error(fmt::format("{} faults", faults_));
    }

private:
    void report(std::string_view where, std::string_view fault) {
        fmt::print("{}: {}\n", where, fault);
        ++faults_;
    }

    // Gives the first fault only. The order matters: the code must parse before its exit side is
    // read, and the solution must work before its aim and timing are measured. Nothing is returned
    // for a level that passes.
    std::optional<std::string> faultOf(const ListedLevel& level, float window) {
        const auto description = levelcode::parse(level.code);
        if (!description || !levelcode::isValid(level.code)) return "its code is not valid";
        if (!bench_.solves(level.code, level.solution)) return "its solution does not solve it";
        // Counted before the remaining checks, so a level can be both solved and at fault.
        ++solved_;
        if (level.side != static_cast<int>(description->exitSide())) return "its side is not that of its exit";
        if (level.hintCode.empty()) return "it has no hint";

        // Only a window that may be the narrowest, or unfair, is measured to its end.
        const float measured = bench_.aimWindow(level.code, level.solution, std::max(window, narrowest_));
        narrowest_ = std::min(narrowest_, measured);
        if (measured < window) return fmt::format("its aim window is {:.2f}°, less than {}°", measured, window);
        if (!bench_.forgivesTiming(level.code, level.solution)) return "its timing window is less than 0.2 s";
        return std::nullopt;
    }

    void measureLuck(std::string_view label, const ListedLevel& level, bool mayBeLucky) {
        const int lucky = bench_.luckyShots(level.code, options_.luckShots, random_);
        fmt::print("{}: solved by {} of {} random shots\n", label, lucky, options_.luckShots);
        // Exactly one in ten still passes: of 200 shots, 20 are accepted and 21 are a fault.
        if (!mayBeLucky && lucky * 10 > options_.luckShots) report(label, "more than one random shot in ten solves it");
    }

    /// As the designer sorts a page by, but with the aim window that the game measures.
    void measureDifficulty(std::string_view label, const ListedLevel& level) {
        // Passed as the limit of the measurement, in place of the narrowest window so far: each
        // level needs a figure of its own here.
        constexpr float widest = 28;
        const auto description = levelcode::parse(level.code);
        if (!description) return;
        const float window = bench_.aimWindow(level.code, level.solution, widest);
        fmt::print("{}: difficulty {:.2f}, {} bounces, window {:.2f}°\n", label,
                   difficultyOf(*description, level.solution, window), description->bounces, window);
    }

    // A reference, so the options must outlive the verifier.
    const Options& options_;
    Bench bench_;
    // A constant seed, so that the random shots don't depend on when the tool is run.
    Random random_{1};
    std::vector<ListedLevel> checked_;
    std::vector<std::string> labels_;
    int solved_ = 0;
    int faults_ = 0;
    // Starts high so that the first measured level replaces it; it is printed as it stands if no
    // level gets that far.
    float narrowest_ = 30;
};

void verify(const Options& options) {
    const auto lists = drive::shippedLists();
    // Called only for its exception: a mistyped name stops the run before any level is played,
    // instead of matching no list and passing.
    for (const std::string& name : options.only) shippedList(name);

    Verifier verifier(options);
    for (const auto& [name, levels] : lists) {
        if (!options.only.empty() && std::ranges::count(options.only, name) == 0) continue;
        verifier.checkList(name, levels);
        // Takes the whole list, including levels that checkList skipped as repeats.
        if (name == "online") verifier.checkCatalog(levels);
    }
    verifier.checkLikeness();
    verifier.finish();
}

// Tries the candidate shots in order and prints the first that works, in the format of a level
// list. Throws if none does.
void solve(const std::string& code) {
    const auto shots = drive::shotsToTry(code);
    Bench bench;
    // The search stops at the solving shot, so that is the bench's latest play when its hint code
    // is read below.
    const auto found = std::ranges::find_if(shots, [&](const auto& shot) { return bench.solves(code, shot); });
    if (found == shots.end()) throw std::runtime_error("no shot solves this level");
    const int side = static_cast<int>(levelcode::parse(code)->exitSide());
    fmt::print("{}", writeLevelList({{code, side, bench.hintCode(), *found}}));
}

} // namespace

// Returns a copy of the list, which the caller may keep. An unknown name throws, and verify relies
// on that.
std::vector<ListedLevel> shippedList(const std::string& name) {
    for (auto& [shipped, levels] : drive::shippedLists()) {
        if (shipped == name) return levels;
    }
    throw std::runtime_error("there is no list " + name);
}

void addVerifyCommand(CLI::App& app) {
    const auto options = std::make_shared<Options>();
    CLI::App* command = app.add_subcommand("verify", "Play every shipped solution in the game");
    command->add_option("LIST", options->only, "Only these lists");
    command->add_option("--luck", options->luckShots,
                        "Also count the solves among this many random shots; from the course's second page on, more "
                        "than one in ten is a fault");
    command->add_flag("--difficulty", options->difficulty, "Also print each level's difficulty, as pages are sorted");
    command->callback([options] { verify(*options); });
}

void addSolveCommand(CLI::App& app) {
    // CLI11 calls solve with the argument while parsing, so this command needs no shared options.
    app.add_subcommand("solve", "Search for a shot that solves a level, and print it as a list")
        ->add_option_function<std::string>("CODE", solve, "A raw code or a play form")
        ->required();
}

} // namespace pinvale::levels
