#pragma once

#include "platform/Platform.h"

namespace pinvale {

class elipseObstacle;

/// The colours of obstacles. Every run starts in the normal palette.
class DarkMode : public Manager {
public:
    static inline Ref<DarkMode> instance;

    Color MaterialColor1; ///< While "Dark" is 1.
    Color MaterialColor2;
    Refs<elipseObstacle> elipseObstacles;

    Color wallColor() const;
    /// The palette no longer changes during play.
    void SwichLightningMode(int /*change*/) {}

    void onStart() override;
};

} // namespace pinvale
