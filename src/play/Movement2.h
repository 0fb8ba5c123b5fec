#pragma once

#include "platform/Platform.h"
#include "play/LevelsSetting.h"

namespace pinvale {

/// The play controller of the level mode.
class Movement2 : public Manager {
public:
    static inline Ref<Movement2> instance;

    Refs<movementBehaviour> movementBehaviours;
    Refs<MovementBehaviourV2> movementBehavioursV2;

    /// Takes a level into play; `SelectedLevel` is -1 for a single code.
    void LoadSelectedLevel(std::shared_ptr<LevelsSetting> level, int SelectedLevel);
    void Restart();

    void PlayLevelMode();
    void disableLevelCreator();
    void addTokens(int amount);
    void setTokensDisplay();
};

} // namespace pinvale
