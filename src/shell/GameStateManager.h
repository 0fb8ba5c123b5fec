#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// The section of the game that the player is in. The first entry into each in a run is reported.
class GameStateManager : public Manager {
public:
    static inline Ref<GameStateManager> Instance;

    std::string gameStateString; ///< Empty until a section is entered.

    void OnDailyPlay() { enter("dailySpeedrun", dailyPlayed_); }
    void OnLOTDPlay() { enter("lotd", lotdPlayed_); }
    void OnClassicPlay() { enter("classic", classicPlayed_); }
    void OnCollectionsPlay() { enter("collections", collectionsPlayed_); }
    void OnCollectionsPlayIsolated() { enter("collectionsIsolated", collectionsPlayed_); }
    void OnUserLevelsPlay() { enter("userLevels", userLevelsPlayed_); }
    void OnVsModePlay() { enter("vsMode", vsModePlayed_); }
    void OnCreatorModePlay() { enter("creator", creatorPlayed_); }
    void OnCodeModePlay() { enter("code", codePlayed_); }
    void OnOldLevelsPlay() { enter("oldLevels", oldPlayed_); }

private:
    void enter(const char* section, bool& reported);

    bool dailyPlayed_ = false;
    bool lotdPlayed_ = false;
    bool classicPlayed_ = false;
    bool collectionsPlayed_ = false;
    bool userLevelsPlayed_ = false;
    bool vsModePlayed_ = false;
    bool creatorPlayed_ = false;
    bool codePlayed_ = false;
    bool oldPlayed_ = false;
};

} // namespace pinvale
