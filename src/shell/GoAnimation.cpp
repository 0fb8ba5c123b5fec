#include "shell/GoAnimation.h"

namespace pinvale {

void GoAnimation::startAnimation() {
    // A countdown may be started again while the last one still runs or fades.
    end = false;
    currentA_ = 0;
    setAlpha(1);
    setActive(true);
    animator->setEnabled(true);
    animator->replay();
}

void GoAnimation::onFrame() {
    if (currentA_ <= 0) return;
    currentA_ -= fadeOutSpeed;
    if (currentA_ > 0) return setAlpha(currentA_);
    setActive(false);
    disableAnimator();
}

void GoAnimation::setAlpha(float alpha) {
    for (const Ref<Drawable>& drawable : spriteRenderers) drawable->setAlpha(alpha);
}

} // namespace pinvale
