#pragma once

#include "platform/Platform.h"
#include "play/LevelsSetting.h"

namespace pinvale {

class BallLouncher;
class CollectionUI;
class Movement2;
class SpiderDecoration;
class UIShaker;
struct LevelCollection;

namespace BackEnd {
struct UGCSpeedrun;
}

/// The sequence of levels in play: the lists, which entry is current, and the slide from one to the next.
class Mode2LevelMenager : public Manager {
public:
    static inline Ref<Mode2LevelMenager> instance;

    /// The level index of a single code, which belongs to no list.
    static constexpr int singleCode = -1;

    Ref<Movement2> MovScript;
    Ref<BallLouncher> LauncherScript;

    void onStart() override;
    void onStep() override;
    void onFrame() override;

    // Lists (Mode2LevelMenager_lists.cpp). A selector shows no more levels than its list holds.

    LevelSettings normalLevels;
    LevelSettings halloweenLevels;
    LevelSettings christmasLevels;
    std::vector<std::string> bestOfLevels;
    std::vector<std::string> bestOfLevelsHardest;
    std::vector<std::string> bestOfLevelsSatisfying;
    std::vector<std::string> bestOfLevelsAttractive;

    LevelSettings Level; ///< The active list, unless `onlyCode`.
    std::vector<std::string> onlyCodeLevels;
    bool onlyCode = false;
    std::string collectionString; ///< A best-of list's part of the progress keys.

    Ref<Object> hintObject; ///< The hint controls, which only the normal list has.
    Ref<Image> levelPanelBackground;

    void setLevelsNormal(int numOfLvls);
    void setLevelsHalloween(int numOfLvls);
    void setLevelsChristmas(int numOfLvls);
    void setBestOfLevels(int numOfLvls);
    void setBestOfLevelsHardest(int numOfLvls);
    void setBestOfLevelsSatisfying(int numOfLvls);
    void setBestOfLevelsAttractive(int numOfLvls);
    /// Takes off the look of the seasonal list, if one is active.
    void leaveSeason();

    /// An entry of the active list; null beyond its ends.
    std::shared_ptr<LevelsSetting> listEntry(int index) const;
    /// What follows a level's index in the progress keys of the active list.
    std::string returnSufix() const;

    // Placing and sliding (Mode2LevelMenager.cpp)

    /// Of the single code in play. Building a feed slot points it at that slot's setting.
    std::shared_ptr<LevelsSetting> codeLevel = std::make_shared<LevelsSetting>();
    /// Of the level that the entries of a list are built into. Its `code` stays empty.
    std::shared_ptr<LevelsSetting> codeLevelLevelMode = std::make_shared<LevelsSetting>();
    /// The entry that was last built there.
    std::shared_ptr<LevelsSetting> realLevel;

    /// Copies that stand in for the outgoing level while its own object is built anew.
    Ref<Object> codeLevelClone;
    Ref<Object> codeLevelLevelModeClone;

    int CurrentLevelIndex = 0;
    int PreviousLevelIndex = 0;

    std::array<Vec3, 4> SetPositions{}; ///< Where an incoming level starts, for each side.
    float MovingSpeed = 0;              ///< Units a second.
    bool StartTransition = false;       ///< A slide runs.
    bool inTransition = false;          ///< The same, for the obstacles that hold still meanwhile.

    Ref<Object> Ball;     ///< Carries the launcher.
    Ref<Object> Counter;  ///< Of the incoming level.
    Ref<Object> Counter_; ///< Of the outgoing level.
    Ref<Object> ProtectionPanel;
    Ref<Object> chaserParentTransform;
    Ref<SpiderDecoration> spiders;
    Color RedWallColor;

    std::shared_ptr<LevelsSetting> getCurrentLevel() const;
    Ref<Object> getPreviousLevelObject() const;
    Ref<Object> returnLevelTransform() const { return getCurrentLevel()->LevelObject; }
    bool levelHasCode() const;

    /// Both are false for an entry that has neither a valid code nor a level object.
    bool SetFirstLevel(std::shared_ptr<LevelsSetting> level, int SelectedLevel);
    /// Marks the current level solved and slides `level` in from `Side`.
    bool SetLevel(std::shared_ptr<LevelsSetting> level, int levelIndex, int Side);

    void makeACopy();
    void makeACopyLevelMode();
    /// Ends a slide at once.
    void putLevelInPlace();
    /// The same, leaving the launcher and the texts alone.
    void ResetLevelPosition();
    void resetSpiderLauncher();

    /// A code from elsewhere may name any side; one that is none counts as the right.
    static int slideSide(int side);
    /// The side of the classic field that a point lies furthest beyond.
    static int getSideFromBallPosition(Vec2 ballExitPos);

    /// Shown once on each Christmas level. Every part has an animator with the clips "wrapped" and "open".
    struct present {
        Ref<Object> presentObject;
        Refs<Object> presentParts;
    };
    std::vector<present> presents;

    // Collections (Mode2LevelMenager_collections.cpp). Without any, the getters give null or 0.

    /// The chain: the built-in collections, then those that arrive after signing in.
    std::vector<std::shared_ptr<LevelCollection>> levelCollections;
    int currentCollectionIndex = 0;
    Ref<CollectionUI> collectionUI;
    Ref<Button> prevCollectionButton;
    Ref<Button> nextCollectionButton;

    void OpenCollections();
    /// Puts the first collection that is not complete on the card.
    void setCurrentCollection();
    void ChangeCollection(int dir, bool save);
    /// Moves the card past the collection it shows. No control calls it: finishing a collection already moves the
    /// card on to the first unfinished one (setCurrentCollection).
    void NextCollectionPrefs();

    std::shared_ptr<LevelCollection> GetCurrentCollection() const;
    std::shared_ptr<LevelCollection> GetNextCollection() const;
    /// Of the first collection that is not complete; 0 when all are.
    int GetCurrentCollectionIndex() const;
    int GetCollectionFirstLevelIndex(int index) const;
    int GetTotalLevelsCount() const;
    float GetCurrentBonus() const;
    float GetMaxBonus() const;

    static bool isCollectionSolved(const LevelCollection& collection);
    /// Of the first level without a solved record; 0 when all have one.
    static int GetCurrentLevelIndex(const LevelCollection& levelCollection);
    static int GetCollectionProgressLevels(const LevelCollection& levelCollection);
    static int GetCollectionProgressCoins(const LevelCollection& levelCollection);

    // The levels of the daily and of the published speedrun

    LevelSettings dailySpeedrunLevels;
    LevelSettings speedrunLevels;
    std::vector<std::string> dailySpeedrunCredits;
    std::vector<std::string> speedrunCredits;

    const LevelSettings& GetSpeedrunLevels() const;
    void setDailySpeedrun(const BackEnd::UGCSpeedrun& speedrun);
    /// Takes a published speedrun's credits, and its levels if they are loaded.
    void setSpeedrun(const BackEnd::UGCSpeedrun& speedrun);

    // Hints (Mode2LevelMenager_hints.cpp)

    int hintCount = 0;             ///< Free reveals still to follow the present one.
    std::map<int, int> hintCounts; ///< Tracks revealed in collection play, by the level's place in the chain.
    Ref<Object> hintPanel;
    Ref<Object> hintPopUp;
    Ref<Text> hintNumberText;
    Ref<Text> hintNumberTextCollections;
    Ref<Object> hintPlus;
    Ref<Object> hintPlusCollections;
    Ref<UIShaker> hintShaker;
    Ref<UIShaker> hintShakerCollections;
    Ref<Button> watchForHintButton;
    Ref<Object> textualHint;
    Ref<Text> textualHintText;
    Ref<Button> closeTextualHintButton;
    Color blackHintColor; ///< In the light look.
    Color whiteHintColor;
    float hintTime = 15;        ///< Seconds on a level until the button first wobbles.
    float hintShowSpeed = 140;  ///< A line's growth in a second, in its own units.
    float hintPopUpStep = 0.1f; ///< The change of scale in one frame.

    void TryHint();
    void Hint(int additionalHint);
    void addHints(int amount);
    void setHintDisplay();
    void closeHintPanel();
    void ActivateHintLines(LevelsSetting& level, int index);
    void disableHints();

    /// Stores the level in play as solved, with the coins of a first solve. Solved already, it changes nothing.
    void markCurrentLevelSolved();

private:
    // Lists
    void setLevels(const LevelSettings& levels, int numOfLvls);
    void setLevelsOnlyCode(const std::vector<std::string>& levels, int numOfLvls, std::string suffix);
    void enterSeason(bool& seasonFlag);

    // Placing and sliding
    bool buildEntry(const std::shared_ptr<LevelsSetting>& entry, int index, std::optional<int> side);
    void placeLevel(LevelsSetting& level, Vec3 position);
    void slide();
    void destroyClones();
    void showPresent(Vec3 position);
    void openPresent();
    /// The entry of the active list, if it is played as an object of its own rather than built from a code.
    std::shared_ptr<LevelsSetting> standingLevel(int index) const;
    /// False in the modes that bring their own levels, and only borrow an index.
    bool playsActiveList() const;

    Vec3 MovingVector{0};
    present curPresent; ///< Empty when the level has none.

    // Collections
    void startCollections();
    void showOnCard(int index);
    std::shared_ptr<LevelCollection> collectionAt(int index) const;
    std::optional<int> firstIncompleteCollection() const;

    // Hints
    void startHints();
    void updateHints();
    /// Restarts the hint timer and gathers or builds the tracks of a level that has just been placed.
    void prepareHintTracks(LevelsSetting& level);
    void buildHintTracks(LevelsSetting& level);
    void tintHintTracks(const LevelsSetting& level) const;
    void countReveal(LevelsSetting& level);
    void spendHint();
    void growHintLine();
    void drawHintLine(float width);
    void nudgeHintButtons();
    void scaleHintPopUp();

    Ref<Sprite> hintLineSpriteRenderer; ///< The line being drawn.
    float HintLineTargetWidth = 0;
    float hintTimer = 0;
    bool openPopUp = false;
    bool closePopUp = false;
};

} // namespace pinvale
