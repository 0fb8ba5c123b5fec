#pragma once

#include "editor/HuedPlacable.h"

namespace pinvale {

/// One portal of a pair. The first sets the width of both.
class PlacableTeleport : public HuedPlacable {
public:
    bool isFirts = false;
    Ref<PlacableTeleport> otherPlacableTeleport;

    /// Empty while it has no partner, as always in play.
    Ref<PlacableTeleport> getOtherPlacableTeleport() const;

    void detachFromPartner() override {
        HuedPlacable::detachFromPartner();
        otherPlacableTeleport = nullptr;
    }
    Ref<placableObject> scaleOwner() override;
    void changeScaleX(float scaleChange, bool fromMovement) override;
    void changeScaleY(float, bool) override {}
};

} // namespace pinvale
