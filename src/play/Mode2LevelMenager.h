#pragma once

#include "platform/Platform.h"
#include "play/LevelsSetting.h"

namespace pinvale {

/// The sequence of levels in play.
class Mode2LevelMenager : public Manager {
public:
    static inline Ref<Mode2LevelMenager> instance;

    /// Of the single code in play. Building a feed slot points it at that slot's setting.
    std::shared_ptr<LevelsSetting> codeLevel = std::make_shared<LevelsSetting>();
    /// Of the level that the entries of a list are built into. Its `code` stays empty.
    std::shared_ptr<LevelsSetting> codeLevelLevelMode = std::make_shared<LevelsSetting>();

    void SetFirstLevel(std::shared_ptr<LevelsSetting> level, int SelectedLevel);
    void SetLevel(std::shared_ptr<LevelsSetting> level, int levelIndex, int Side);
    void setLevelsNormal(int numOfLvls);
    void OpenCollections();
    void addHints(int amount);
};

} // namespace pinvale
