#include "shell/GoAnimation.h"

namespace pinvale {

void GoAnimation::startAnimation() {
    // A countdown may be started again while the last one still runs or fades.
    end = false;
    currentA = 0;
    setAlpha(1);
    setActive(true);
    animator->setEnabled(true);
    animator->replay();
}

void GoAnimation::onFrame() {
    if (currentA <= 0) return;
    currentA -= fadeOutSpeed;
    if (currentA > 0) return setAlpha(currentA);
    setActive(false);
    disableAnimator();
}

void GoAnimation::setAlpha(float alpha) {
    for (const Ref<Drawable>& drawable : spriteRenderers) drawable->setAlpha(alpha);
}

} // namespace pinvale
