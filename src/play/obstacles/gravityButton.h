#pragma once

#include "play/obstacles/FieldButton.h"

namespace pinvale {

/// A button that turns gravity over.
class gravityButton : public FieldButton {
public:
    Ref<Object> arrow; ///< Points down at angle 0.

    void FlipGravity() { setFlipped(!isGravityFlipped); }
    void ResetObject();

    void onEnable() override;
    void onDisable() override;

private:
    void press() override { FlipGravity(); }
    void setFlipped(bool flipped);

    bool isGravityFlipped = false;
};

} // namespace pinvale
