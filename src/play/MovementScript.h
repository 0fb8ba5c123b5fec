#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// The controller of the classic mode.
class MovementScript : public Manager {
public:
    static inline Ref<MovementScript> instance;

    void SecondChance();
    /// Revives the room and solves it for the player.
    void AI();
    void SwichLightMode();

    bool AiSolving = false; ///< The solver has the launcher.
};

} // namespace pinvale
