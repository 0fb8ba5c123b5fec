#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// A button on the field of a level, which the player presses while the ball is in play.
class FieldButton : public Component {
public:
    Ref<Sprite> spriteRenderer;
    Color originalColor;
    Color pressedColor;

    void onStart() override;
    void onPointerDown() override;
    void onPointerUp() override;

protected:
    virtual void press() = 0;
    /// The pointer that pressed it has come up, wherever it is by then.
    virtual void release() {}

    void showPressed(bool pressed) { spriteRenderer->color = pressed ? pressedColor : originalColor; }
};

} // namespace pinvale
