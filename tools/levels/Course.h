#pragma once

#include "Designer.h"

// Which motifs make up which lists.
namespace pinvale::levels {

using Designs = std::vector<Design>;

/// Motif names, separated by blanks.
using MotifList = std::string_view;

/// The built-in levels. The levels in `kept`, whole pages from the first, stay as they are, and the course goes on
/// after them.
Designs designCourse(Designer& designer, const std::vector<ListedLevel>& kept = {});

/// A level for built-in place `index` from what its page shows and has shown, which is confirmed to solve, with
/// from `fewestBounces` to `mostBounces` bounces.
Design redesign(Designer& designer, std::size_t index, int fewestBounces, int mostBounces);

/// A run of levels from easier to harder. They take the `themes` in turn, most with one of the `companions`.
Designs designSet(Designer& designer, int count, MotifList themes, MotifList companions, float comfort = 3.5f);

/// Empty frames for no, one and two bounces.
Designs designFirstSteps(Designer& designer);

// Lists for `designSet`
inline constexpr MotifList plainMotifs = "plank chevron diamond bumper bumper-pair prism paddle doorway ledge funnel";
inline constexpr MotifList companionMotifs =
    "plank chevron diamond bumper bumper-pair prism louvres cross lens peg-row laser-star laser-gate glass-chevron "
    "bricks soft-chevron doorway funnel octagon house coffin hourglass vase crown slant";
inline constexpr MotifList oneShotMotifs =
    "lock-and-key wormhole glass-ceiling side-portals trapdoor leap looking-glass seesaw laser-ledge bonus-blocks "
    "free-bounce lens cross bumper-pair bricks";
inline constexpr MotifList movingMotifs = "timed-gate pinwheel shuttle gears searchlight patrol carousel pistons";
inline constexpr MotifList handsOnMotifs =
    "rudder drawbridge sluice waystation conjured-wall winch snowball-tower turnstile swing-gable gravity-skylight "
    "swing-hatch";

} // namespace pinvale::levels
