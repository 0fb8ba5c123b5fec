/*
 * Tracks an object's scale as factors on its template's size. Changes count from the state last
 * stored by remeberScale, not from the previous call, so repeated calls in one drag do not add up.
 */
#include "editor/placableObject.h"

namespace pinvale {
namespace {

/// When the limits cross, the upper one wins.
float limitChange(float change, float start, float lowest, float highest) {
    // With a start of 0.5 and a lowest total of 0.2, a change of 0.1 becomes 0.4. The start must
    // not be zero.
    if (start * change < lowest) change = lowest / start;
    if (start * change > highest) change = highest / start;
    return change;
}

} // namespace

void placableObject::PlacableStart() {
    // A total of zero would break the divisions by it in snapping and SetStartScale.
    if (totalChangeX == 0) totalChangeX = startChangeX;
    if (totalChangeY == 0) totalChangeY = startChangeY;
    remeberScale();
}

void placableObject::changeScaleX(float scaleChange, bool fromMovement) {
    takeChangeX(scaleChange);
    setScaleX(*object(), fromMovement ? totalChangeX : levelcode::storedScale(totalChangeX));
}

void placableObject::changeScaleY(float scaleChange, bool fromMovement) {
    const float change = takeChangeY(scaleChange);
    setScaleY(*object(), snapping(totalChangeY, fromMovement) * (change * startScaleY));
}

void placableObject::remeberScale() {
    startScaleX = object()->localScale().x;
    startScaleY = object()->localScale().y;
    startChangeX = totalChangeX;
    startChangeY = totalChangeY;
}

void placableObject::SetStartScale(float x, float y) {
    // Dividing by the totals first brings both factors to 1, and remembering that makes x and y
    // count from the template's size: a total of 4 is scaled by 0.25, then by x.
    changeScaleX(1 / totalChangeX, true);
    changeScaleY(1 / totalChangeY, true);
    remeberScale();
    changeScaleX(x, true);
    changeScaleY(y, true);
    remeberScale();
}

float placableObject::takeChangeX(float scaleChange) {
    const float change = limitChange(scaleChange, startChangeX, minScaleX, maxScaleX);
    totalChangeX = startChangeX * change;
    return change;
}

float placableObject::takeChangeY(float scaleChange) {
    const float change = limitChange(scaleChange, startChangeY, minScaleY, maxScaleY);
    totalChangeY = startChangeY * change;
    return change;
}

float placableObject::snapping(float total, bool exact) {
    return exact ? 1 : levelcode::storedScale(total) / total;
}

void placableObject::setScaleX(Object& object, float x) {
    object.setLocalScale(Vec2(x, object.localScale().y));
}

void placableObject::setScaleY(Object& object, float y) {
    object.setLocalScale(Vec2(object.localScale().x, y));
}

} // namespace pinvale
