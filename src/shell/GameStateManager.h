#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// The section of the game that the player is in. The first entry into each in a run is reported.
class GameStateManager : public Manager {
public:
    static inline Ref<GameStateManager> Instance;

    std::string gameStateString; ///< Empty until a section is entered.

    // Each is set by the first entry into its section in this run.
    bool dailyPlayed = false;
    bool lotdPlayed = false;
    bool classicPlayed = false;
    bool collectionsPlayed = false;
    bool userLevelsPlayed = false;
    bool vsModePlayed = false;
    bool creatorPlayed = false;
    bool codePlayed = false;
    bool oldPlayed = false;

    void OnDailyPlay() { enter("dailySpeedrun", dailyPlayed); }
    void OnLOTDPlay() { enter("lotd", lotdPlayed); }
    void OnClassicPlay() { enter("classic", classicPlayed); }
    void OnCollectionsPlay() { enter("collections", collectionsPlayed); }
    void OnCollectionsPlayIsolated() { enter("collectionsIsolated", collectionsPlayed); }
    void OnUserLevelsPlay() { enter("userLevels", userLevelsPlayed); }
    void OnVsModePlay() { enter("vsMode", vsModePlayed); }
    void OnCreatorModePlay() { enter("creator", creatorPlayed); }
    void OnCodeModePlay() { enter("code", codePlayed); }
    void OnOldLevelsPlay() { enter("oldLevels", oldPlayed); }

private:
    void enter(const char* section, bool& reported);
};

} // namespace pinvale
