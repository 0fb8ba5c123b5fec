#pragma once

#include "platform/Platform.h"

namespace pinvale::content {

enum class LogoStyle { Plain, Halloween };

/// The game's name, centred on `position`.
Ref<Object> addWordmark(Ref<Object> parent, Vec2 position);

/// The ball at the end of its dotted zigzag, placed to sit above a wordmark at `position`.
Ref<Object> addLogoFlight(Ref<Object> parent, Vec2 position, LogoStyle style = LogoStyle::Plain);

/// Makes the ball of a logo fly its path each time it is shown, leaving the dots behind it.
void animateLogoFlight(Ref<Object> flight, float duration);

/// A glowing ball of radius 1.
Ref<Object> addGlowingBall(Ref<Object> parent, LogoStyle style = LogoStyle::Plain);

} // namespace pinvale::content
