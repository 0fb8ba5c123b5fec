#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// An elliptic wall, in the palette's wall colour.
class elipseObstacle : public Component {
public:
    void resetColor();

    void onEnable() override { resetColor(); }
    void onStart() override;
};

} // namespace pinvale
