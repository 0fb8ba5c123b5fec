#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// Reports each press and drag step of the slider on its object, also one that leaves the value as it was.
class SliderScript : public Component {
public:
    Action onDragAction;

    void onWake() override;
};

} // namespace pinvale
