#pragma once

#include "platform/Platform.h"

namespace pinvale {
class GoAnimation;
class PopUp;
} // namespace pinvale

// Animated pieces that the screens of any area may hold. Positions are in the parent's pixels.
namespace pinvale::content {

/// A listener that plays the click, then runs `action`.
Action withClick(Action action);

/// Three bobbing balls, for as long as they are shown.
Ref<Object> addLoadingBalls(Ref<Object> parent, Vec2 position);

/// The floating crown of the daily speedrun's winner, `width` pixels wide.
Ref<Object> addCrown(Ref<Object> parent, Vec2 position, float width);

/// The hidden 3-2-1-Go, in time with SoundMaker::play321GoSound.
Ref<GoAnimation> addCountdown(Ref<Object> parent, Vec2 position);

/// A toast that is invisible until its show is called.
Ref<PopUp> addToast(Ref<Object> parent, Vec2 position, const std::string& text, float width = 240);

} // namespace pinvale::content
