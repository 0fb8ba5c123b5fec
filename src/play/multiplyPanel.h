#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// Blinks the two outcomes of a multiply room in turn.
class multiplyPanel : public Component {
public:
    Ref<Text> multiplyText;
    Ref<Text> loseText;
    float timeInterval = 0.5f; ///< Seconds.
    Color greenColor, redColor, whiteColor;

    void onStart() override { show(true); }
    void onFrame() override;

private:
    void show(bool winning);

    bool direction_ = true;
    float timer_ = 0;
};

} // namespace pinvale
