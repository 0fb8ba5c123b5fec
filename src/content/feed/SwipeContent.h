#pragma once

#include "content/Stage.h"
#include "content/kit/Ui.h"

namespace pinvale {
class SwipePage;
}

// What the feeds and the collection screen have in common. The cards leave both rails beside the field free for a
// screen's own buttons, apart from the top of the right one; a feed's cards also fill the bar under the field.
namespace pinvale::content {

inline constexpr float leftRailX = 44;
inline constexpr float rightRailX = 496;

/// The LevelSlots, with their cards.
void buildLevelSlots(Stage& stage);
void wireLevelSlots(Stage& stage);

/// Gives a screen its swipe blockers and lock colours, and the panels of other areas that pause it.
void equipSwipePage(SwipePage& page);

/// A button named "lock" that shows the lock of `page`, which wires it to lock by hand.
Ref<Button> addLockButton(const Ui& place, SwipePage& page);

/// While `panel` is shown, `page` stands still and the ball takes no presses.
void pauseWhileShown(SwipePage& page, Ref<Object> panel);

} // namespace pinvale::content
