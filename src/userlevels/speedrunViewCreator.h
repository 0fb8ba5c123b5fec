#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// The grid of speedruns.
class speedrunViewCreator : public Manager {
public:
    static inline Ref<speedrunViewCreator> instance;

    void OpenSpeedrunsView();
};

} // namespace pinvale
