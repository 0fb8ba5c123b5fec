#pragma once

#include "play/obstacles/FieldButton.h"

namespace pinvale {

/// A button that switches its wall pieces over for as long as it is held.
class PieceButton : public FieldButton {
public:
    Refs<Collider> colliders; ///< Of its pieces, set by the builder.
    Refs<Sprite> sprites;     ///< In the same order.

    void onStart() override;
    void onFrame() override;

protected:
    explicit PieceButton(bool solidAtRest) : solidAtRest_(solidAtRest) {}

private:
    void press() override { setSolid(!solidAtRest_); }
    void release() override { setSolid(solidAtRest_); }
    void setSolid(bool solid);

    bool solidAtRest_;
};

} // namespace pinvale
