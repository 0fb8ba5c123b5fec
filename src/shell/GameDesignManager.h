#pragma once

#include "platform/Platform.h"

namespace pinvale {

class GameDesignManager : public Manager {
public:
    static inline Ref<GameDesignManager> Instance;

    Refs<Text> counterTexts; ///< The bounce counters, which the selected background recolours.
};

} // namespace pinvale
