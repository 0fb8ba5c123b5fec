#include "shell/UIShaker.h"

namespace pinvale {

void UIShaker::onEnable() {
    shakeCount_ = 0;
    object()->setLocalAngles(Vec3(0));
}

void UIShaker::shake() {
    shakeCount_ = shakeNum;
    dir_ = -1;
    angleCounter_ = angle / 2;
}

void UIShaker::onFrame() {
    if (shakeCount_ <= 0) return;
    const float turn = shakeSpeed * frameSeconds;
    object()->setLocalAngle(object()->localAngle() + turn * dir_);
    angleCounter_ += turn;
    if (angleCounter_ <= angle) return;

    dir_ = -dir_;
    --shakeCount_;
    angleCounter_ = shakeCount_ == 1 ? angle / 2 : 0;
    if (shakeCount_ == 0) object()->setLocalAngles(Vec3(0));
}

} // namespace pinvale
