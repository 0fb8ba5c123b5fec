#pragma once

#include "editor/HuedPlacable.h"

namespace pinvale {

/// A portal that carries its partner as a child, so that both move as one and have one width. Its `huedSprites`
/// include the partner's.
class placableTeleport2 : public HuedPlacable {
public:
    void changeScaleX(float scaleChange, bool fromMovement) override;
    void changeScaleY(float, bool) override {}
};

} // namespace pinvale
