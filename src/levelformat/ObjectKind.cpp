/*
 * Gives an object kind its name by using the kind's type digit as the index into a constant table.
 */
#include "levelformat/ObjectKind.h"

#include <iterator>

namespace pinvale {

// The view points at a string literal, so it stays valid for the whole run and callers need not
// copy it. The kind must be one of the enumerators, as the index is not checked here;
// kindOfDigit() ensures that for a digit from a code by giving nothing outside 0 to 36.
std::string_view nameOf(ObjectKind kind) {
    // The order must follow the enumerators' values: Portal is 4, so its name is the fifth entry.
    // A new kind adds its name at the end.
    static constexpr std::string_view names[] = {"Wall",
                                                 "RoundWall",
                                                 "DisappearingWall",
                                                 "AppearingWall",
                                                 "Portal",
                                                 "SecondPortal",
                                                 "ActivationButton",
                                                 "ActivationPiece",
                                                 "Key",
                                                 "Door",
                                                 "Paddle",
                                                 "Cross",
                                                 "Triangle",
                                                 "SwitchingWall",
                                                 "SwitchingGhost",
                                                 "SwingingBall",
                                                 "DeactivationButton",
                                                 "DeactivationPiece",
                                                 "Mirror",
                                                 "StopSpot",
                                                 "Lever",
                                                 "TurnableWall",
                                                 "AdditionBlock",
                                                 "Minimizer",
                                                 "LooseBall",
                                                 "Snowball",
                                                 "PressButton",
                                                 "ForwardButton",
                                                 "ReverseButton",
                                                 "GravityButton",
                                                 "Group",
                                                 "Ellipse",
                                                 "NeutralWall",
                                                 "Laser",
                                                 "SlidingWall",
                                                 "TwinPortal",
                                                 "Peg"};
    // The array takes its size from its entries, so a forgotten or surplus name stops the build.
    // Two swapped names would still pass.
    static_assert(std::size(names) == objectKindCount);
    return names[typeDigit(kind)];
}

} // namespace pinvale
