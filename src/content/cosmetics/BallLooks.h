#pragma once

#include "platform/Platform.h"

namespace pinvale {
class fireBall;
}

// The drawings of the ball skins that are more than one picture. Each draws a ball of radius 1 on `look`, and moves by
// itself wherever it is shown. `look` must not be live yet.
namespace pinvale::content::looks {

/// A child that shows assets/art/skins/<name>.svg.
Ref<Object> addPicture(Ref<Object> look, const std::string& name, float side = 2, Vec2 position = Vec2(0));
/// A flame that points up from behind the ball.
Ref<fireBall> addFlame(Ref<Object> look);

void planet(Ref<Object> look);
void eyeball(Ref<Object> look);
void disco(Ref<Object> look);
void alarmClock(Ref<Object> look);
/// Its flame is the first child.
void fire(Ref<Object> look);
void donut(Ref<Object> look);
void diamond(Ref<Object> look);
void glitch(Ref<Object> look);
void spider(Ref<Object> look);
void vampire(Ref<Object> look);
/// Two flames, without a ball.
void blaze(Ref<Object> look);

/// A burst that flies along its x axis and then destroys itself, in world units.
Ref<Object> makeSpark();

} // namespace pinvale::content::looks
