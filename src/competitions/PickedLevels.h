#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// One row of the curator's picks.
class selectedLevelUI : public Component {
public:
    Ref<Text> positionText, codeText, usernameText;
    Ref<Image> backImage;
    Ref<Button> removeButton, selectButton;
    Color normalColor, selectedColor;

    void setScoreField(int levelNumber, const std::string& id, const std::string& username, bool selected);
};

/// The levels that a curator has picked for the next speedrun, in play order. They are kept between runs of the game.
class PickedLevels : public Manager {
public:
    static inline Ref<PickedLevels> instance;

    std::string speedrunThumbnail; ///< The code of the level on the cover.

    Ref<Button> openPickedLevelsPanelBtn; ///< On the speedrun grid.
    Ref<Object> pickedLevelsPanel, pickedLevelsHolder;
    Ref<Button> closePickedLevelsPanelBtn, moveLevelUpBtn, moveLevelDownBtn, startPickedSpeedrunBtn;
    Ref<Button> publishDailySpeedrunButton, publishNormalSpeedrunButton;
    Template pickedLevelUIPrefab;
    Ref<InputField> normalSpeedrunNameInputField, normalSpeedrunPositionInputField, normalSpeedrunIDInputField;

    void onStart() override;

    /// `id` is that of the level's copy for speedruns.
    void addSpeedrunLevel(const std::string& code, const std::string& displayName, const std::string& id);
    void showPickedLevels();
    void MoveSelectedElementUp() { moveSelected(-1); }
    void MoveSelectedElementDown() { moveSelected(1); }

    // These do nothing without picks.

    /// A trial: it runs as the daily speedrun does, but sends no time.
    void startPickedSpeedrun();
    void publishPickedDailySpeedrun() const;
    void publishPickedNormalSpeedrun() const;

private:
    struct Pick {
        std::string id, code, credit;
    };
    static constexpr int none = -1;

    void LoadPickedLevels();
    void SavePickedLevels() const;
    std::vector<std::string> column(std::string Pick::*field) const;
    void selectLevelUI(int index);
    void removeSpeedrunLevelAt(int index);
    void moveSelected(int step);
    void fillRows() const;
    bool mayPublish() const;

    std::vector<Pick> picks_;
    bool pickedLoaded = false;
    int selectedUIIndex = none;
};

} // namespace pinvale
