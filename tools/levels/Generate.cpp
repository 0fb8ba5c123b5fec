/*
 * Remakes the shipped level lists and writes them as assets. The generate command fills Options,
 * and generate runs the chosen batches in a fixed order, each with a fresh Bench and Designer and
 * a seed of its own. A batch first learns which shipped levels to keep clear of, then designs its
 * levels and saves them. The built-in batch also fills the best-of lists, or mends them when part
 * of the course is kept.
 */
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "Catalog.h"
#include "Commands.h"
#include "Course.h"
#include "levelformat/LevelCode.h"
#include "platform/core/Paths.h"
#include "platform/storage/Files.h"

namespace pinvale::levels {
namespace {

namespace fs = std::filesystem;

void save(const std::string& asset, const std::string& content) {
    const fs::path file = assetPath(asset);
    if (const auto failure = replaceFile(file, content)) throw std::runtime_error(failure->message);
    // Adds read access for others and leaves the permissions that are already there.
    fs::permissions(file, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
    fmt::print("wrote {}\n", file.string());
}

std::vector<ListedLevel> listed(const Designs& designs) {
    std::vector<ListedLevel> levels;
    for (const Design& design : designs) levels.push_back(design.listed);
    return levels;
}

void saveList(std::string_view name, const std::vector<ListedLevel>& levels) {
    save(fmt::format("levels/{}.json", name), writeLevelList(levels));
}

float variety(const Design& design) {
    std::set<ObjectKind> kinds;
    for (const ObjectDescription& object : design.level.objects) kinds.insert(object.kind);
    // Four kinds of object and two bounces off obstacles score 4.6, so a new kind outweighs three
    // more bounces.
    return static_cast<float>(kinds.size()) + 0.3f * design.obstacleBounces;
}

/// One long shot that rattles through the level.
float satisfaction(const Design& design) {
    // A solution of more than one gesture scores nothing. Otherwise 3 obstacle bounces in a level
    // of 4 bounces score 10.
    return design.listed.solution.size() > 1 ? 0 : 2.0f * design.obstacleBounces + design.level.bounces;
}

/// Objects that mirror one another, best in a shaped frame.
float looks(const Design& design) {
    const auto& objects = design.level.objects;
    // Mirrored means across the vertical center line. An object on that line is its own mirror
    // image and counts as well.
    const auto mirrored = std::ranges::count_if(objects, [&](const ObjectDescription& object) {
        return std::ranges::any_of(objects, [&](const ObjectDescription& other) {
            return other.kind == object.kind && glm::distance(other.position * Vec2(-1, 1), object.position) < 0.05f;
        });
    });
    // Each object without a partner costs 2. Five objects, four of them mirrored, in a shaped
    // frame score 4 - 2 + 3 = 5.
    return std::min<float>(mirrored, 6) - 2.0f * (std::ssize(objects) - mirrored) +
           3.0f * design.level.hasCustomFrame();
}

/// Moves the highest scorers out of `pool`, so that no level is in two best-of lists.
void saveBestOf(std::string_view name, Designs& pool, const std::function<float(const Design&)>& score) {
    // The pool must hold at least this many levels at each call, so filling all four lists takes a
    // course of 64 or more.
    constexpr int length = 16;
    std::ranges::stable_sort(pool, std::greater(), score);
    Designs best(pool.begin(), pool.begin() + length);
    pool.erase(pool.begin(), pool.begin() + length);
    // Chosen by score, but listed from easier to harder.
    std::ranges::stable_sort(best, {}, &Design::difficulty);
    saveList(name, listed(best));
}

struct Options {
    // Batch names; none means all of them.
    std::vector<std::string> only;
    std::uint64_t seed = 1;
    // Zero remakes the whole course.
    std::size_t kept = 0;
    std::vector<std::size_t> redone; ///< Built-in levels by number, from 1.
};

using Score = std::function<float(const Design&)>;

// The order matters: each list takes its levels out of the pool, so the first has the widest
// choice and "best-of" gets what the others leave.
const std::pair<const char*, Score> bestOfLists[] = {
    {"best-of-hardest", &Design::difficulty},
    {"best-of-satisfying", satisfaction},
    {"best-of-attractive", looks},
    {"best-of", variety},
};

/// After a partial remake: gives each place in a best-of list whose level the course has lost the best of the levels
/// just designed. The other places keep their levels.
void mendBestOf(const Designs& course) {
    const auto inCourse = [&](const ListedLevel& level) {
        return std::ranges::count(course, level.code, [](const Design& design) { return design.listed.code; }) > 0;
    };
    Designs pool;
    std::vector<std::vector<ListedLevel>> lists;
    // Loaded before the pool is filled, since a level that already stands in one of the lists must
    // not enter the pool.
    for (const auto& [name, score] : bestOfLists) lists.push_back(loadLevelList(name));
    // Only what was designed now has a forecast window to be scored by.
    std::ranges::copy_if(course, std::back_inserter(pool), [&](const Design& design) {
        return design.window > 0 && std::ranges::none_of(lists, [&](const std::vector<ListedLevel>& list) {
                   return std::ranges::count(list, design.listed) > 0;
               });
    });
    for (std::size_t i = 0; i < std::size(bestOfLists); ++i) {
        const auto& [name, score] = bestOfLists[i];
        bool changed = false;
        for (ListedLevel& level : lists[i]) {
            // With the pool used up, a place keeps its old level, even one that the course has
            // lost.
            if (inCourse(level) || pool.empty()) continue;
            const auto best = std::ranges::max_element(pool, {}, score);
            level = best->listed;
            // Removed so that no other place, in this list or a later one, gets the same level.
            pool.erase(best);
            changed = true;
        }
        if (changed) saveList(name, lists[i]);
    }
}

/// Remakes only the levels of these places, with bounces between those of the levels beside each where it can, so that
/// its page still goes from easier to harder.
void redoBuiltIn(Designer& designer, const std::vector<std::size_t>& numbers) {
    const std::vector<ListedLevel> shipped = loadLevelList("built-in");
    Designs course;
    // The window stays at its default of 0, which is how mendBestOf tells these levels from newly
    // designed ones.
    for (const ListedLevel& level : shipped) course.push_back({level, *levelcode::parse(level.code)});
    // All numbers are checked before the first design, so a wrong one costs no long search.
    for (const std::size_t number : numbers) {
        if (number < 1 || number > shipped.size())
            throw std::runtime_error(fmt::format("there is no level {}", number));
    }
    // The levels that stay are avoided before any new one is designed. Those to be replaced are
    // left out, so they do not narrow the choice.
    for (std::size_t index = 0; index < course.size(); ++index) {
        if (std::ranges::count(numbers, index + 1) == 0) designer.avoid(course[index].level);
    }
    for (const std::size_t number : numbers) {
        const std::size_t index = number - 1;
        // The first and last levels have one neighbour and use their own old bounces for the other
        // side. Neighbours of 4 and 2 bounces give a range of 2 to 4. The course is updated in
        // place, so a later number next to this one sees the new level.
        const int before = course[index > 0 ? index - 1 : index].level.bounces;
        const int after = course[index + 1 < course.size() ? index + 1 : index].level.bounces;
        course[index] = redesign(designer, index, std::min(before, after), std::max(before, after));
        fmt::print(stderr, "level {}: {} bounces\n", number, course[index].level.bounces);
    }
    saveList("built-in", listed(course));
    mendBestOf(course);
}

void generateBuiltIn(Designer& designer, const Options& options) {
    if (!options.redone.empty()) return redoBuiltIn(designer, options.redone);
    std::vector<ListedLevel> kept;
    if (options.kept > 0) {
        kept = loadLevelList("built-in");
        if (kept.size() < options.kept) throw std::runtime_error("fewer levels are shipped than are to be kept");
        // Keeps the first ones and drops the rest.
        kept.resize(options.kept);
    }
    Designs course = designCourse(designer, kept);
    // Saved before the best-of lists are made, because saveBestOf reorders the course and takes
    // levels out of it.
    saveList("built-in", listed(course));
    // With kept levels, the existing best-of lists are mended and not chosen afresh.
    if (!kept.empty()) return mendBestOf(course);
    for (const auto& [name, score] : bestOfLists) saveBestOf(name, course, score);
}

void generateCollections(Designer& designer, const Options& /*options*/) {
    std::vector<ListedCollection> collections;
    int number = 1;
    // Call it in the order of difficulty: the count of collections so far becomes the difficulty,
    // and the prize goes 10, 15, 20.
    const auto add = [&](const char* name, std::string_view id, int icon, const Designs& designs) {
        const int difficulty = static_cast<int>(collections.size());
        ListedCollection collection{name, number, difficulty, icon, listed(designs)};
        for (ListedLevel& level : collection.levels) {
            // number runs on through all collections, while the id starts again in each. If a
            // collection starts at 13, its first level gets 13 - 13 + 1 = 1 and its second 2.
            level.id = fmt::format("{}-{}", id, number++ - collection.startIndex + 1);
            level.prize = 10 + 5 * difficulty;
        }
        collections.push_back(std::move(collection));
    };

    Designs first = designFirstSteps(designer);
    std::ranges::move(designSet(designer, 9, plainMotifs, "", 9), std::back_inserter(first));
    add("First bounces", "first-bounces", 0, first);
    add("Shapes", "shapes", 1,
        designSet(designer, 12, "bumper prism lens diamond cross louvres", "octagon house coffin vase crown slant", 7));
    add("Tricks", "tricks", 5, designSet(designer, 15, oneShotMotifs, plainMotifs, 5));
    save("levels/collections.json", writeCollections(collections));
}

// Both lists come from one designer, so the second also keeps clear of the first.
void generateSeasons(Designer& designer, const Options& /*options*/) {
    constexpr int length = 20;
    saveList("halloween", listed(designSet(designer, length,
                                           "swing swing-tower waystation swing-skylight swing-gable relay swing-hatch",
                                           "coffin crown laser-star laser-gate prism cross bumper-pair glass-chevron "
                                           "lock-and-key searchlight peg-row")));
    saveList("christmas", listed(designSet(designer, length,
                                           "snowball ice snowball-tower fir-tree gravity-skylight snowball-gable "
                                           "drop-tower snowball-skylight gravity-tower swing-gable snowball-hatch "
                                           "gravity-gable drop-hatch",
                                           "bumper prism lens diamond glass-chevron peg-row bonus-blocks pinwheel")));
}

// Both files are written from one catalog, so they have to be remade together.
void generateCatalog(Designer& designer, const Options& /*options*/) {
    const Catalog catalog = designCatalog(designer);
    saveList("online", catalog.levels);
    save("service/catalog.json", catalog.json);
}

struct Batch {
    std::string name;
    void (*generate)(Designer&, const Options&);
    std::vector<std::string> keepsClearOf; ///< Lists of the batches before it.
};

// generate follows this order, and a batch's place in it also decides its seed, so moving or
// adding one changes the levels that a given seed makes.
const Batch batches[] = {
    {"built-in", generateBuiltIn, {}},
    {"collections", generateCollections, {"built-in"}},
    {"seasons", generateSeasons, {"built-in"}},
    {"catalog", generateCatalog, {"built-in", "collections", "halloween", "christmas"}},
};

void generate(const Options& options) {
    // Gives each pair of seed and batch its own number: with four batches, seed 1 uses 5 to 8 and
    // seed 2 uses 9 to 12.
    std::uint64_t seed = options.seed * std::size(batches);
    for (const Batch& batch : batches) {
        // Counted before the skip, so a batch gets the same seed whether it runs alone or with the
        // others.
        ++seed;
        if (!options.only.empty() && std::ranges::count(options.only, batch.name) == 0) continue;
        fmt::print(stderr, "{}\n", batch.name);
        Bench bench;
        Designer designer(bench, seed);
        // Asked for again in each batch, after the batches before it have saved their lists.
        for (const auto& [name, levels] : drive::shippedLists()) {
            const bool isRedone = !options.redone.empty() && batch.name == "built-in";
            // In a full run the later batches keep clear of the built-in levels. When single
            // built-in levels are redone, the other lists stay as they are, so the new levels must
            // keep clear of those. The built-in list itself is skipped because redoBuiltIn avoids
            // the levels that stay.
            if (std::ranges::count(batch.keepsClearOf, name) == 0 && (!isRedone || name == "built-in")) continue;
            for (const ListedLevel& level : levels) designer.keepClearOf(*levelcode::parse(level.code));
        }
        batch.generate(designer, options);
    }
}

} // namespace

void addGenerateCommand(CLI::App& app) {
    std::vector<std::string> names;
    for (const Batch& batch : batches) names.push_back(batch.name);

    // Shared because the parser fills it after this function has returned; the callback's copy
    // keeps it alive until then.
    const auto options = std::make_shared<Options>();
    CLI::App* command = app.add_subcommand("generate", "Remake the shipped levels in assets/");
    command->add_option("BATCH", options->only, "Only these")->check(CLI::IsMember(names));
    command->add_option("--seed", options->seed, "The same seed gives the same levels")->capture_default_str();
    CLI::Option* keep = command->add_option(
        "--keep", options->kept,
        "Keep this many built-in levels, whole pages, but for near-copies of earlier ones, and remake the rest");
    command
        ->add_option("--redo", options->redone,
                     "Remake only these built-in levels, by number, in their places; keep every other level")
        ->excludes(keep);
    // Runs once the command's arguments are parsed, so it sees the final options.
    command->callback([options] { generate(*options); });
}

} // namespace pinvale::levels
