#pragma once

#include <string_view>

namespace pinvale::levels {

class Sketch;

/// The room that a motif takes, which decides what it can share a level with.
enum class Room {
    Island,  ///< A band two units tall that stands clear of the side walls: it fits in shaped frames too.
    Barrier, ///< A band from wall to wall.
    Attic,   ///< All above the middle. It relies on gravity, so its level is never turned over.
    Field,   ///< All but the holder's end.
    Frame,   ///< The outline.
};

/// An idea for a level, written by hand, with choices left open for the search.
struct Motif {
    std::string_view name;
    Room room;
    /// A band is drawn around the height `y`.
    void (*draw)(Sketch& sketch, float y);
    /// The player has more to do than shoot. A level has one such motif at most.
    bool handsOn = false;
    /// It draws a thing with a top, which is never turned over.
    bool upright = false;
};

/// Throws for a name that no motif has.
const Motif& motifNamed(std::string_view name);

} // namespace pinvale::levels
