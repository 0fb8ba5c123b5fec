/*
 * Fills a JSON catalog with newly designed levels, and reads the level codes back out of such a
 * file. CatalogWriter gathers dated entries with ids in one list and undated ones for the pool in
 * another, while describe also records each level it is given for the caller. All sections draw on
 * the same Designer and its random numbers, so changing their order or sizes can change the levels
 * that follow.
 */
#include "Catalog.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Course.h"

namespace pinvale::levels {
namespace {

using Json = nlohmann::ordered_json;

// The theme lists of the runs name five motifs each to match, so that each motif gets one turn if
// no search fails.
constexpr int runLength = 5;
constexpr int speedrunCopy = -1000; ///< The `category` of a level that belongs to a speedrun.
constexpr double longAgo = 60;      ///< In days.

// Only the collections use `difficulty` and `icon`; the published runs leave them at 0.
struct Theme {
    const char* name;
    MotifList motifs;
    int difficulty = 0;
    int icon = 0;
};

constexpr Theme publishedRuns[] = {
    {"Warm-up", plainMotifs},
    {"Through the gaps", "doorway funnel laser-gate ledge laser-ledge"},
    {"Shortcuts", "wormhole leap side-portals looking-glass glass-ceiling"},
};

// A motif named twice gets two turns in each round, so half of the turns of "Locksmith" go to
// lock-and-key.
constexpr Theme collections[] = {
    {"Locksmith", "lock-and-key sluice lock-and-key drawbridge", 1, 3},
    {"Clockwork", movingMotifs, 2, 2},
    {"Sleight of hand", handsOnMotifs, 3, 4},
};

// Puts each entry on a line of its own, with commas only between them, so that a changed level
// shows up as one changed line.
std::string lines(const std::vector<Json>& entries) {
    std::vector<std::string> texts;
    texts.reserve(entries.size());
    for (const Json& entry : entries) texts.push_back("    " + entry.dump());
    return fmt::format("{}", fmt::join(texts, ",\n"));
}

class CatalogWriter {
public:
    explicit CatalogWriter(Designer& designer) : designer_(designer) {}

    // Good for one call per writer: the levels are moved out at the end, and the entries would
    // pile up.
    Catalog write() {
        items_.push_back({{"id", "game-review"},
                          {"contentType", "GameReview"},
                          {"description", "Collects the players' ratings of the game."}});
        addPlayerLevels();
        addLevelsOfTheDay();
        addSpeedruns();
        addCollections();
        addChallenges();
        // Doubled braces are fmt's way to print a single one.
        return {fmt::format("{{\n  \"items\": [\n{}\n  ],\n  \"pool\": [\n{}\n  ]\n}}\n", lines(items_), lines(pool_)),
                std::move(levels_)};
    }

private:
    // The result must outlive any MotifList made from it, as that is only a view. Passed straight
    // to shuffledSet, the temporary string lasts until the call returns.
    static std::string everything() { return fmt::format("{} {} {}", oneShotMotifs, movingMotifs, handsOnMotifs); }

    // designSet sorts by difficulty; the shuffle undoes that, so that easy and hard levels mix.
    Designs shuffledSet(int count, MotifList themes, float comfort) {
        Designs set = designSet(designer_, count, themes, companionMotifs, comfort);
        designer_.random().shuffle(set);
        return set;
    }

    /// The display properties of a level, after those in `more`.
    Json describe(const Design& design, Json more) {
        // Recorded as a side effect, so describe has to be called exactly once for each level that
        // goes into the catalog.
        levels_.push_back(design.listed);
        more["version"] = levelCodeVersion;
        more["levelCode"] = design.listed.code;
        more["hintCode"] = design.listed.hintCode;
        return more;
    }

    // The reference points into `items_`, and the next call may invalidate it by growing the
    // vector.
    Json& addItem(const std::string& id, const char* type, double ageDays, Json properties) {
        return items_.emplace_back(Json{
            {"id", id}, {"contentType", type}, {"ageDays", ageDays}, {"displayProperties", std::move(properties)}});
    }

    void addPlayerLevels() {
        constexpr int count = 60;
        int index = 0, prized = 0;
        for (const Design& design : shuffledSet(count, everything(), 4)) {
            // The older, the further apart: a third of them fall within the last week.
            const int newer = count - 1 - index;
            // The first level has 59 newer ones and is 47.92 days old; the last has none and is
            // 0.25 days old. With 19 newer ones the age is 6.48 days, with 20 it is 7.05, so the
            // last 20 of the 60 fall within the week.
            const double ageDays = std::round((0.25 + 0.1 * newer + 0.012 * newer * newer) * 100) / 100;
            Json properties = Json::object();
            // Levels 3, 6 and so on up to 60 get the categories 1 to 20 and a prize. The
            // difficulty is cut to a whole number before it is multiplied, so prizes are multiples
            // of ten.
            if (++index % 3 == 0) {
                properties = {{"category", ++prized},
                              {"prize", 10 * static_cast<int>(design.difficulty())},
                              {"levelObjects", fmt::format("level-{}-source", index)}};
            }
            addItem(fmt::format("level-{}", index), "PlayerGeneratedLevel2", ageDays, describe(design, properties));
        }
    }

    void addLevelsOfTheDay() {
        for (const Design& design : shuffledSet(30, everything(), 2.5f)) {
            pool_.push_back(
                {{"contentType", "LevelOfTheDay"}, {"displayProperties", describe(design, {{"prize", 250}})}});
        }
    }

    /// Adds a run's levels, and gives the display properties of the run itself.
    Json addRunLevels(const std::string& run, MotifList themes) {
        // Not shuffled: a run keeps the order from easier to harder.
        const Designs set = designSet(designer_, runLength, themes, companionMotifs, 6);
        std::vector<std::string> ids;
        for (const Design& design : set) {
            // The size is read before the new id goes in, so the levels of "run-1" are "run-1-1"
            // to "run-1-5".
            const std::string& id = ids.emplace_back(fmt::format("{}-{}", run, ids.size() + 1));
            addItem(id, "CollectionLevel", longAgo,
                    describe(design, {{"category", speedrunCopy}, {"levelObjects", id + "-source"}}));
        }
        // A run has no level code of its own. Its `levelCode` lists the ids of its levels,
        // separated by blanks, and its `hintCode` holds the level code of the last and hardest
        // one.
        return {{"version", levelCodeVersion},
                {"levelCode", fmt::format("{}", fmt::join(ids, " "))},
                {"levelObjects", fmt::format("{}", fmt::join(std::vector<std::string>(runLength, "Pinvale"), "*"))},
                {"hintCode", set.back().listed.code}};
    }

    void addSpeedruns() {
        constexpr MotifList dailyRuns[] = {
            "plank bumper doorway glass-ceiling wormhole",  "chevron prism ledge lock-and-key leap",
            "diamond lens funnel trapdoor side-portals",    "paddle cross laser-gate bricks looking-glass",
            "bumper-pair louvres doorway free-bounce leap", "plank lens laser-ledge seesaw lock-and-key",
            "chevron peg-row funnel bonus-blocks wormhole"};
        int day = 0;
        for (const MotifList themes : dailyRuns) {
            // Only the run itself goes into the pool. Its levels are already among the items,
            // where its ids refer to them.
            const Json run = addRunLevels(fmt::format("daily-run-{}", ++day), themes);
            pool_.push_back({{"contentType", "Speedrun"}, {"displayProperties", run}});
        }
        int position = 0;
        for (const Theme& theme : publishedRuns) {
            const std::string id = fmt::format("run-{}", position + 1);
            Json run = addRunLevels(id, theme.motifs);
            // The places leave a curator room before and between them.
            run.update(
                {{"levelTitle", theme.name}, {"categoryIndex", 10 * (position + 1)}, {"category", position + 1}});
            addItem(id, "NormalSpeedrun", longAgo, run);
            ++position;
        }
    }

    void addCollections() {
        constexpr int length = 10;
        int index = 1000;
        // The numbers run on from one collection to the next: 101 to 110, 111 to 120 and 121 to
        // 130. Each collection stores its first and last number as `category` and `category2`.
        int number = 100; // Well past the built-in collections' levels.
        for (const Theme& theme : collections) {
            const std::string id = fmt::format("collection-{}", index);
            const Designs set = designSet(designer_, length, theme.motifs, companionMotifs);
            // Per level: 30, 40 and 50 for the difficulties 1, 2 and 3.
            const int prize = 20 + 10 * theme.difficulty;
            const int first = number + 1;
            std::vector<std::string> sources;
            for (const Design& design : set) {
                const std::string level = fmt::format("{}-{}", id, sources.size() + 1);
                addItem(level, "CollectionLevel", longAgo,
                        describe(design, {{"category", ++number},
                                          {"categoryIndex", index},
                                          {"prize", prize},
                                          {"levelObjects", sources.emplace_back(level + "-source")}}));
            }
            Json& item = addItem(id, "Collection", longAgo,
                                 {{"version", levelCodeVersion},
                                  {"levelTitle", theme.name},
                                  {"category", first},
                                  {"category2", number},
                                  {"categoryIndex", index},
                                  {"levelObjects", set.back().listed.code}});
            // Four fields with bars between them: the sources of the levels, the prize for all ten
            // together, the difficulty and the icon. For "Locksmith" the last three are 300, 1 and
            // 3. `item` is still valid here because nothing has been added since.
            item["description"] =
                fmt::format("{}|{}|{}|{}", fmt::join(sources, ","), prize * length, theme.difficulty, theme.icon);
            index += 10;
        }
    }

    void addChallenges() {
        constexpr int timeLimit = 70;
        int number = 0;
        for (const Design& design : shuffledSet(10, oneShotMotifs, 5)) {
            // The id is made before `number` goes up, so "challenge-0" has category 0. The time
            // limit travels in the `prize` property.
            const std::string id = fmt::format("challenge-{}", number);
            addItem(id, "ChallangeLevel", longAgo,
                    describe(design, {{"category", number++}, {"prize", timeLimit}, {"levelObjects", id + "-source"}}));
        }
    }

    Designer& designer_;
    std::vector<Json> items_;
    std::vector<Json> pool_;
    std::vector<ListedLevel> levels_;
};

} // namespace

Catalog designCatalog(Designer& designer) {
    return CatalogWriter(designer).write();
}

// Throws when the text is not JSON, or when a section or a level's property is absent.
std::vector<std::string> levelCodesIn(const std::string& catalogJson) {
    const Json catalog = Json::parse(catalogJson);
    std::vector<std::string> codes;
    for (const char* section : {"items", "pool"}) {
        for (const Json& entry : catalog.at(section)) {
            // Keeps the types that carry a real level code. Speedruns hold ids in that property,
            // and the game review has no display properties at all, so reading it would throw.
            if (entry.at("contentType").get<std::string>().find("Level") == std::string::npos) continue;
            codes.push_back(entry.at("displayProperties").at("levelCode"));
        }
    }
    return codes;
}

} // namespace pinvale::levels
