#pragma once

#include "content/Stage.h"
#include "content/kit/Ui.h"

// The start screen holds the way into every area; each area binds its own button and fills its own slot.
namespace pinvale::content {

/// One of "play", "levels", "classic", "userLevels", "editor", "collections", "dailyLevel", "speedrun", "versus",
/// "shop", "trophies", "specials", "codes" and "tutorial".
Ref<Button> startButton(std::string_view name);

/// A place whose widgets stand around its centre: "nameSlot" (300 × 48), "rankSlot" (300 × 32), "throneSlot"
/// (104 × 104) or "collectionSlot" (492 × 72).
Ui startSlot(std::string_view name);

/// The column of the trophy view that lists the boards.
Ui trophyBoards();

} // namespace pinvale::content
