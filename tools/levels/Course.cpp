/*
 * Turns lists of motif names into ordered sets of levels. designCourse goes through the table of
 * pages: addPage designs each page's lessons, then fills the page with variations, pairing them
 * with motifs known from earlier pages. redesign replaces a single level, and designSet makes
 * lists outside the course. Searches go through designAround, which loosens its brief from try to
 * try. The Designer carries its random numbers and the levels to avoid from call to call, so the
 * order of calls affects the result.
 */
#include "Course.h"

#include <fmt/format.h>

#include "levelformat/LevelCode.h"
#include "platform/core/Strings.h"

namespace pinvale::levels {
namespace {

using Motifs = std::vector<const Motif*>;

// 300 levels make 18 pages of 16 and a last one of 12, which is why the table below has 19 rows.
constexpr int courseLength = 300;
constexpr int pageLength = 16;

struct Page {
    MotifList lessons;    ///< Each shows something new, and opens the page alone.
    MotifList variations; ///< Further uses of what is known by now.
    MotifList sequels;    ///< Taken in turn in place of the lessons after they have opened the page.
};

// The position in the table is the page number. The last three pages have no lessons. A name given
// twice in a list, such as lever, gets more turns.
constexpr Page pages[] = {
    {"plank prism", "ledge doorway chevron funnel diamond corridor cut-corners"},
    {"paddle bumper peg-row", "zigzag bumper-pair teeth louvres peg-board pinball"},
    {"glass-ceiling laser-gate cross", "bricks laser-ledge glass-chevron laser-star peg-ring"},
    {"lock-and-key free-bounce", "cushions laser-zigzag soft-chevron corridor"},
    {"wormhole trapdoor", "side-portals zigzag divider"},
    {"octagon lens", "house hourglass petals coffin vase crown slant"},
    {"waystation shuttle", "relay pinball teeth"},
    {"seesaw leap", "airlock peg-board cushions"},
    {"timed-gate pinwheel", "pistons gears searchlight"},
    {"rudder looking-glass", "petals laser-zigzag"},
    {"needle bonus-blocks", "peg-ring relay"},
    {"drawbridge conjured-wall", "airlock cut-corners"},
    {"patrol sluice", "searchlight pinball"},
    {"winch turnstile carousel", "gears teeth"},
    {"snowball swing lever", "ice swing-tower snowball-skylight swing-gable",
     "snowball-tower swing-hatch lever snowball-gable swing-skylight lever snowball-hatch swing"},
    {"drop gravity", "ice relay lever drop-tower gravity-skylight snowball-tower swing-hatch",
     "drop-tower gravity-gable drop-hatch gravity-tower drop gravity-skylight"},
    {"", "wormhole lock-and-key leap looking-glass side-portals waystation seesaw needle fir-tree"},
    {"", "timed-gate pinwheel patrol carousel searchlight gears pistons shuttle"},
    {"",
     "rudder drawbridge sluice conjured-wall turnstile swing-skylight gravity-tower relay snowball-gable winch "
     "drop-hatch gravity-gable snowball-hatch"},
};

// Motifs are told apart by address from here on, which relies on motifNamed giving the same object
// for the same name. An empty list gives no motifs.
Motifs motifsIn(MotifList names) {
    Motifs motifs;
    for (const std::string& name : split(names, ' ', EmptyPieces::Drop)) motifs.push_back(&motifNamed(name));
    return motifs;
}

/// Designs `theme` alone, or with one of the `companions` that suits it. A search that fails goes on with another
/// companion and more bounces.
std::optional<Design> designAround(Designer& designer, const Motif& theme, Motifs companions, Brief brief) {
    // The companions come by value because this call filters and shuffles them.
    constexpr int tries = 8;
    std::erase_if(companions, [&](const Motif* other) { return !canShareALevel(theme, *other); });
    designer.random().shuffle(companions);
    for (int attempt = 0; attempt < tries; ++attempt) {
        brief.motifs = {&theme};
        // The last two of the eight tries go without a companion, and so do earlier ones once the
        // companions are used up: with three that suit, tries 1 to 3 have company and 4 to 8 do
        // not.
        const bool givesUpCompany = attempt >= tries - 2;
        if (attempt < std::ssize(companions) && !givesUpCompany) brief.motifs.push_back(companions[attempt]);
        if (auto design = designer.design(brief)) {
            fmt::print(stderr, "  {} {}: {} bounces, {:.1f}°{}\n", theme.name,
                       brief.motifs.size() > 1 ? fmt::format("with {}", brief.motifs[1]->name) : "alone",
                       design->level.bounces, design->window, attempt > 0 ? fmt::format(", try {}", attempt + 1) : "");
            return design;
        }
        // The first two tries keep `forwards` as it was asked for; from the third on it is off.
        brief.forwards &= attempt < 1;
        // The range widens at both ends, the upper one after every second failure. A brief for 2
        // to 4 bounces becomes 1 to 4, 1 to 5, 1 to 5 and then 1 to 6.
        brief.fewestBounces = std::max(brief.fewestBounces - 1, 1);
        brief.mostBounces += attempt % 2;
    }
    fmt::print(stderr, "  {} has no further level in it\n", theme.name);
    return std::nullopt;
}

/// A motif that has run dry may be passed over, but a lesson may not.
Design designLesson(Designer& designer, const Motif& lesson, const Brief& brief) {
    // Without companions, so that nothing distracts from the new motif.
    if (auto design = designAround(designer, lesson, {}, brief)) return std::move(*design);
    throw std::runtime_error(fmt::format("no fair level teaches {}; try another seed", lesson.name));
}

// Ends the loops that run until they have enough levels. A theme whose search fails uses up a turn
// and adds nothing, so without a limit they might never finish.
void checkPatience(std::size_t turn) {
    constexpr std::size_t mostTurns = 200;
    if (turn > mostTurns) throw std::runtime_error("the motifs have run dry; try another seed");
}

// Stable, so levels of equal difficulty stay in the order in which they were designed.
void sortByDifficulty(Designs::iterator first, Designs::iterator last) {
    std::ranges::stable_sort(first, last, {}, &Design::difficulty);
}

void addPage(Designer& designer, const Page& page, Motifs& known, Designs& course) {
    // The page follows from the number of levels so far, so earlier pages must be full: 32 levels
    // mean page 2, which ends at 48. The three first steps still count as page 0.
    const int number = static_cast<int>(course.size()) / pageLength;
    const int end = std::min(courseLength, (number + 1) * pageLength);
    const float progress = static_cast<float>(number) / std::size(pages);
    // The whole page takes the window of its first level: 6 degrees on page 0, 2.5 on pages 1 to
    // 6, and 1 from page 7 on, whose first index is 112.
    Brief brief{
        .window = fairWindow(number * pageLength), .allowsLuck = number == 0, .forwards = true, .upright = number < 2};
    fmt::print(stderr, "page {} of {}\n", number + 1, std::size(pages));

    const Motifs lessons = motifsIn(page.lessons);
    brief.mostBounces = 2;
    brief.comfort = number == 0 ? 12 : 7;
    for (const Motif* lesson : lessons) course.push_back(designLesson(designer, *lesson, brief));

    Motifs themes = motifsIn(page.variations);
    // Copied before the lessons join the themes, so its size tells which turns are the first pass
    // through the variations.
    const Motifs unseen = themes;
    const int lessonRounds = number == 0 ? 1 : 4;
    const Motifs sequels = page.sequels.empty() ? lessons : motifsIn(page.sequels);
    for (int round = 0; round < lessonRounds; ++round) {
        // Continues through the sequels from round to round, starting over when they run out: two
        // lessons make eight picks, so of six sequels the first two come twice. Without lessons
        // this loop does not run, and no remainder is taken by an empty list.
        for (std::size_t i = 0; i < lessons.size(); ++i)
            themes.push_back(sequels[(round * lessons.size() + i) % sequels.size()]);
    }

    // The lessons before this point keep their teaching order at the head of the page; only the
    // levels after it are sorted.
    const std::size_t firstFree = course.size();
    brief.comfort = number == 0 ? 9 : blend(5.5f, 3.0f, progress);
    for (std::size_t turn = 0; std::ssize(course) < end; ++turn) {
        const Motif& theme = *themes[turn % themes.size()];
        // `known` does not change until the page is full, so it still holds what earlier pages
        // have shown.
        const bool isFirstShowing = turn < unseen.size() && std::ranges::count(known, &theme) == 0;
        // On the first three pages a new motif is shown alone, unless it takes the room of a
        // frame.
        const bool standsAlone = isFirstShowing && theme.room != Room::Frame && number < 3;
        // The least number of bounces goes round in a cycle that grows with the pages: 1 to 2 on
        // page 0, 1 to 3 from page 5, and 1 to 5 from page 15.
        brief.fewestBounces = 1 + static_cast<int>(turn) % (2 + number / 5);
        // After the first page, every fourth turn drops the demand for `forwards`.
        brief.forwards = number == 0 || turn % 4 != 3;
        brief.mostBounces = brief.fewestBounces + (number == 0 ? 1 : 2);
        if (auto design = designAround(designer, theme, standsAlone ? Motifs() : known, brief))
            course.push_back(*design);
        checkPatience(turn);
    }
    sortByDifficulty(course.begin() + static_cast<std::ptrdiff_t>(firstFree), course.end());

    // Added only now, so the motifs of a page become companions from the next page on.
    for (const Motif* theme : themes) {
        if (std::ranges::count(known, theme) == 0) known.push_back(theme);
    }
}

/// What the pages up to this one have shown.
Motifs knownBy(std::size_t number) {
    // Takes in the page itself as well, so a replacement may be paired with any motif of its own
    // page.
    Motifs known;
    for (std::size_t page = 0; page <= number; ++page) {
        for (const MotifList names : {pages[page].variations, pages[page].lessons, pages[page].sequels}) {
            for (const Motif* motif : motifsIn(names)) {
                if (std::ranges::count(known, motif) == 0) known.push_back(motif);
            }
        }
    }
    return known;
}

} // namespace

Design redesign(Designer& designer, std::size_t index, int fewestBounces, int mostBounces) {
    constexpr std::size_t firstSteps = 3;
    // Index 37 is slot 5 of page 2. The index has to lie within the course, as the table is read
    // without a check.
    const std::size_t number = index / pageLength, slot = index % pageLength;
    const Page& page = pages[number];
    const Motifs lessons = motifsIn(page.lessons);
    Brief brief{.fewestBounces = fewestBounces,
                .mostBounces = mostBounces,
                .window = fairWindow(static_cast<int>(index)),
                .allowsLuck = number == 0,
                .forwards = true,
                .upright = number < 2};
    // On page 0 the first steps take slots 0 to 2, so its two lessons sit in slots 3 and 4. A
    // lesson's place can only be filled by a level with the same lesson.
    const std::size_t firstLesson = number == 0 ? firstSteps : 0;
    if (slot >= firstLesson && slot < firstLesson + lessons.size()) {
        brief.comfort = number == 0 ? 12 : 7;
        return designLesson(designer, *lessons[slot - firstLesson], brief);
    }

    brief.comfort = number == 0 ? 9 : blend(5.5f, 3.0f, static_cast<float>(number) / std::size(pages));
    Motifs themes = motifsIn(page.variations);
    for (const MotifList names : {page.lessons, page.sequels})
        std::ranges::copy(motifsIn(names), std::back_inserter(themes));
    // The first theme that yields a level wins, so the shuffle decides which motif takes the
    // place.
    designer.random().shuffle(themes);
    const Motifs known = knownBy(number);
    for (const Motif* theme : themes) {
        if (auto design = designAround(designer, *theme, known, brief)) return std::move(*design);
    }
    throw std::runtime_error(fmt::format("nothing on its page can take the place of level {}", index + 1));
}

Designs designFirstSteps(Designer& designer) {
    Designs steps;
    // Asks for exactly 0, 1 and 2 bounces in turn. A failure throws, as for any lesson.
    for (int bounces = 0; bounces <= 2; ++bounces) {
        const Brief brief{.fewestBounces = bounces,
                          .mostBounces = bounces,
                          .window = fairWindow(0),
                          .comfort = 11,
                          .allowsLuck = true,
                          .forwards = true,
                          .upright = true};
        steps.push_back(designLesson(designer, motifNamed("empty"), brief));
    }
    return steps;
}

Designs designCourse(Designer& designer, const std::vector<ListedLevel>& kept) {
    // addPage works out its page from the number of levels, so a partly kept page would not fit.
    // 0, 16 or 32 levels are accepted; 20 or 304 are not.
    if (kept.size() % pageLength != 0 || kept.size() >= courseLength)
        throw std::runtime_error(fmt::format("only whole pages of {} levels can be kept", pageLength));
    Designs course;
    std::vector<std::size_t> repeats;
    for (const ListedLevel& level : kept) {
        const auto description = levelcode::parse(level.code);
        if (!description) throw std::runtime_error("a kept level cannot be read: " + description.failure().message);
        // Repeats are only noted here and replaced after the loop, when the designer has been told
        // of all the other kept levels, including later ones.
        if (designer.repeatsAvoided(*description)) {
            repeats.push_back(course.size());
        } else {
            designer.avoid(*description);
        }
        course.push_back({level, *description});
    }
    for (const std::size_t index : repeats) {
        fmt::print(stderr, "level {} repeats an earlier one\n", index + 1);
        // Asks for the same number of bounces as before, though designAround may widen that when a
        // search fails.
        course[index] = redesign(designer, index, course[index].level.bounces, course[index].level.bounces);
    }
    if (course.empty()) course = designFirstSteps(designer);

    Motifs known;
    const std::size_t keptPages = kept.size() / pageLength;
    for (std::size_t number = 0; number < std::size(pages); ++number) {
        if (number >= keptPages) {
            addPage(designer, pages[number], known, course);
            continue;
        }
        // A kept page is not designed again, but its motifs still have to become known, so that
        // later pages can use them as companions.
        for (const MotifList names : {pages[number].variations, pages[number].lessons}) {
            for (const Motif* motif : motifsIn(names)) {
                if (std::ranges::count(known, motif) == 0) known.push_back(motif);
            }
        }
    }
    return course;
}

Designs designSet(Designer& designer, int count, MotifList themeNames, MotifList companions, float comfort) {
    const Motifs themes = motifsIn(themeNames);
    Designs set;
    for (std::size_t turn = 0; std::ssize(set) < count; ++turn) {
        const int fewest = 1 + designer.random().range(0, comfort < 5 ? 3 : 2);
        // No index means a level outside the built-in ones, for which the window is 1 degree.
        const Brief brief{.fewestBounces = fewest,
                          .mostBounces = fewest + 2,
                          .window = fairWindow({}),
                          .comfort = comfort,
                          .forwards = turn % 4 != 3};
        // The themes are taken in a circle, so there must be at least one: with five, turn 5 is
        // back at the first.
        const Motif& theme = *themes[turn % themes.size()];
        if (auto design = designAround(designer, theme, motifsIn(companions), brief)) set.push_back(*design);
        checkPatience(turn);
    }
    // Callers rely on this order when they take the last level of a set as its hardest.
    sortByDifficulty(set.begin(), set.end());
    return set;
}

} // namespace pinvale::levels
