#pragma once

#include <span>

#include "drive/Driver.h"
#include "platform/Platform.h"
#include "play/LevelList.h"

// Playing a level of the running game through real pointer events.
namespace pinvale::drive {

enum class Outcome {
    Solved,  ///< The ball has passed the exit.
    Failed,  ///< It is pinned where the attempt failed.
    Waiting, ///< It is in the launcher: the shot was refused, or a stop spot has caught it.
    Flying,
};

/// Starts the game, agrees to the terms if asked, and runs until the start screen shows. `prepare` runs before the
/// game's scene is built. Unless `wantsDailyWheel`, the player has had today's spin, so no wheel covers the screen.
void bootToStartScreen(Driver& driver, const Action& prepare = {}, bool wantsDailyWheel = false);

/// Puts a single code into play, from any screen. No frame has run when it returns.
void loadCode(const std::string& code);

Outcome attemptState();

/// Plays gestures, from the start of an attempt. It stops early when the attempt is over.
void perform(Driver& driver, std::span<const Gesture> gestures);

/// Performs the gestures and follows the ball to its end.
bool solves(Driver& driver, std::span<const Gesture> gestures);

/// Shots that may solve a level, the likeliest first.
std::vector<std::vector<Gesture>> shotsToTry(const std::string& code);

/// The lists in assets/levels by name, with each built-in collection's levels under "collections".
std::vector<std::pair<std::string, std::vector<ListedLevel>>> shippedLists();

} // namespace pinvale::drive
