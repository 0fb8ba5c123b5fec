#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// Shows the house ad for as long as the ad service says that one is on. It runs on real time, since game time stands
/// still meanwhile.
class AdPanel : public Manager {
public:
    Ref<Object> panel;
    Ref<Image> progress;
    Ref<Text> secondsText;
    Ref<Button> closeButton;

    void onStart() override;
    void onRealFrame() override;

private:
    float length_ = 0; ///< Seconds of the ad on show.
};

} // namespace pinvale
