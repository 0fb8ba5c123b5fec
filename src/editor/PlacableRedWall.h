#pragma once

#include "editor/placableObject.h"

namespace pinvale {

/// The editor's red wall. It is no object of the level code.
class PlacableRedWall : public placableObject {
public:
    void onStart() override {}
    void changeScaleX(float scaleChange, bool fromMovement) override;
    void changeScaleY(float, bool) override {}
};

} // namespace pinvale
