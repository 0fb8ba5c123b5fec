#pragma once

#include "platform/Platform.h"

namespace pinvale {

class InputField;

/// Switches between the classic and the level mode, dresses the scene for the seasons, and runs the small pop-ups
/// that lead into the timed modes.
class GameModeChanger : public Manager {
public:
    static inline Ref<GameModeChanger> instance;

    static constexpr int classicMode = 0;
    static constexpr int levelMode = 1;

    // Modes. Each area adds its own objects to the lists.

    Refs<Object> GameMode1Objects; ///< Of the classic mode.
    Refs<Object> GameMode2Objects; ///< Of the level mode.
    Ref<Object> counter1;
    Ref<Object> counter2;
    Ref<Object> gamePanel1;
    Ref<Object> gamePanel2;
    Refs<Object> panels; ///< While one is shown, the extra balls take no taps.

    /// The fine physics step is in force, so amounts per step are multiplied by 4.
    bool deltaTimeSet = false;

    void ChangeGameMode(int mode);
    bool allPanelsDisabled() const;
    void setDeltaTime() { deltaTimeSet = true; }

    // Seasons

    Refs<Object> halloweenObjects;
    Refs<Object> nonhalloweenObjects; ///< Empty: nothing of ours makes way for the Halloween decorations.
    Refs<Object> christmasObjects;
    Ref<Object> spiderX;
    Ref<Object> bloodWallX;
    bool halloween = false; ///< Fixed by the scene; it has nothing to do with the date.
    int skin = 0;           ///< The stored "skin" at start-up.

    void activateHalloween(bool on);
    void activateChristmas(bool on);
    void setHalloween();
    /// -1 flips the switch; 1 only stores its default and shows its state.
    void DisabeleSpiders(int direction);
    void DisabeleBloodWall(int direction);

    // Trophy view

    Ref<Object> StartPanel;
    Ref<Object> TrophyPanel;
    Ref<Object> TrophyPanel_;
    Vec3 trophyViewCamPos{0, 0, -10};
    Vec3 normalCamPos{0, 0, -10};        ///< Where the camera was when the trophy view opened.
    std::optional<std::string> prevSkin; ///< The swinging-ball skin that the ornaments replaced.

    void goToTrophyView();
    void goBackToStart();
    void openTrophyPanel();
    void closeTrophyPanel();

    // The ranges of the speedrun and of the fail-count mode: three covers and three markers each

    Ref<Object> speedrunLockedPanel;
    Ref<Object> speedrunUnlockedPanel;
    Ref<Object> speedrunRangePanel;
    Ref<Text> levelCountText;
    Ref<Text> highscoreText;
    Refs<Object> blockers;
    Refs<Object> rangeDots;
    Ref<Object> failCountStartPanel;
    Ref<Object> FailCountRangePanel;
    Refs<Object> failCountBlockers;
    Refs<Object> failCountRangeDots;

    void setSpeedrunPanel();
    /// Whether the first hundred built-in levels are all solved, which opens the speedrun.
    static bool speedrunUnlocked();
    void openRangeSelection();
    void openRangeSelectionFailCount();

    // Pop-ups: a panel, and the card in it that scales

    Ref<Object> SpeedGoBackPanel, SpeedGoBackPopUp;
    Ref<Object> attemptPanel, attemptPopup;
    Ref<Object> NoFailPanel, NoFailPopup;
    Ref<Object> speedrunYayPanel, speedrunYayPopup;
    Ref<Object> codePanel, codePopUp;
    Ref<InputField> codeInput;
    Vec3 hintPopUpVector{0.1f, 0.1f, 0}; ///< The change of scale in one frame.

    void openSpeedGoBackPopUp();
    void openAttemptPopUp();
    void openNoFailPopUp();
    void openSpeedrunYayPopUp();
    void openCodePopUp();
    void closeSpeedGoBackPopUp() { speedGoBack_ = Motion::Closing; }
    void closeAttemptPopUp() { attempt_ = Motion::Closing; }
    void closeNoFailPopUp() { noFail_ = Motion::Closing; }
    void closeSpeedrunYayPopUp() { speedrunYay_ = Motion::Closing; }
    void closeCodePopUp() { code_ = Motion::Closing; }

    void onStart() override;
    void onFrame() override;

private:
    enum class Motion { Still, Opening, Closing };

    void open(Motion& motion, Object& panel);
    void scale(Motion& motion, Object& panel, Object& card, float fullScale) const;

    Motion speedGoBack_{}, attempt_{}, noFail_{}, speedrunYay_{}, code_{};
};

} // namespace pinvale
