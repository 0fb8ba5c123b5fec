#pragma once

#include "platform/Platform.h"

namespace pinvale {

class spiderLauncher;

/// Dresses a hanging ball in the selected swinging-ball skin. Size its sprites by swingingSkin's constants.
class swingingBallSkin : public Component {
public:
    int ornamentIndex = 0; ///< Negative leaves the sprites as they are.
    bool noString = false;
    Ref<Sprite> spriteRenderer;
    Ref<Sprite> webRenderer;
    Ref<class spiderLauncher> spiderLauncher; ///< Without one, a ball on a string sways by itself.
    Ref<Object> parentObject;                 ///< What sways.
    float startTimer = 0;                     ///< Seconds before it begins to.

    void onEnable() override;
    void onFrame() override;

private:
    bool swaysByItself() const { return !noString && !spiderLauncher; }
    void dress();
    void sway();

    int animIndex = -1; ///< The ornament that the sprites were last chosen for.
    int swingingDir = -1;
    float totalRot = 0;
};

} // namespace pinvale
