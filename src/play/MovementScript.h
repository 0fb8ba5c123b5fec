#pragma once

#include "platform/Platform.h"
#include "play/multiplySettings.h"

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

    // From the server settings.
    float bonusSetBack = -1; ///< Bounces taken off the player's average for the first double-or-nothing room.
    struct multiplySettings multiplySettings;
};

} // namespace pinvale
