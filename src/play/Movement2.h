#pragma once

#include "platform/Platform.h"
#include "play/LevelsSetting.h"

namespace pinvale {

class actionButton;
class AppearingObstacle;
class BallLouncher;
class ballStop;
class DisappearingObstacle;
class GoAnimation;
class gravityButton;
class key;
class levelCreator;
class leverageWall;
class Mode2LevelMenager;
class MovingObstacle;
class reflectingObstacle;
class RotatingObstacle;
class snowBall;
class spiderLauncher;
class switchingObject;
class TereportObstacle;

namespace BackEnd {
struct UGCLevel;
}

/// The play controller of the level mode. It sits on the player's ball, judges what the ball touches, and hands a
/// solve to whichever part of the game started the level.
class Movement2 : public Manager {
public:
    static inline Ref<Movement2> instance;

    Ref<Mode2LevelMenager> Level2Sc;
    Ref<class levelCreator> levelCreator;
    Ref<class BallLouncher> LauncherScript;

    void onWake() override;
    void onStart() override;
    void onFrame() override;

    // The attempt (Movement2.cpp)

    Ref<Body> Ball;
    Ref<Object> ballTransform;
    Ref<Object> BallLouncher; ///< The launcher's object, which goes to each level's ball holder.
    Ref<Trail> trail_;
    Ref<Object> collisionChecker; ///< Shown while the ball may still score.
    Ref<Text> counterText;
    Ref<Text> LevelText;
    Ref<Object> ghost;       ///< Marks the place of the last fail.
    bool ghostReset = false; ///< A restart hides that mark.

    /// In `collisionPoints`, stands where the path jumps.
    static constexpr Vec2 pathBreak{-3.95f, -7.95f};

    int RequestedBounces = 0;
    int BounceCount = 0;
    int BounceIndex = 0; ///< Bounces still to make.
    int Side = 0;        ///< Of the exit; see ExitSide.
    bool ballLounched = false;
    bool IsOut = false;                 ///< The ball has passed the exit, and the solve is not handed over yet.
    std::optional<Vec2> ballFixedPoint; ///< Where the attempt failed; the ball is pinned there until a restart.
    std::vector<Vec2> collisionPoints;  ///< The attempt's path, in the world.
    bool revived = false;
    bool dontResetSpider = false; ///< The next restart spares the level's hanging spider.

    /// Takes a level into play; `SelectedLevel` is -1 for a single code. A level that cannot be built is refused: the
    /// player is told and taken back to the mode's menu, and the result is false.
    bool LoadSelectedLevel(std::shared_ptr<LevelsSetting> level, int SelectedLevel);
    bool LoadSelectedLevel(std::string code, int SelectedLevel);
    /// The same for an entry of the active list.
    bool loadListLevel(int index);

    /// Fails the attempt.
    void PrepareRestart();
    void Restart();
    void tryRestart();
    void collectionsRestart();
    void TryConsumeLives();
    void disableSwipePageRestartPanel();
    void SecondChance() { revived = true; }

    // Bounces and the exit (Movement2_bounces.cpp)

    Ref<Object> RedWall;
    Ref<Object> Laser; ///< What shrinks when the exit opens: the red wall itself.
    Vec3 StartLaserPoition{0};
    Vec3 StartLaserScale{1};
    bool ReadyOpen = false; ///< The barrier is opening.
    bool ReadyClose = false;

    /// Invisible walls at the exit's ends, which turn solid for good when touched before it opens. Our frames have
    /// none, and these stay empty: the barrier fills its own gap in the frame, and the two pieces of wall beside it
    /// are ordinary walls, so a touch there is a plain bounce.
    Refs<Object> proctectorWalls;
    Refs<Object> realProctectorWalls;
    Refs<Object> levelModeProctectorWalls;

    void PerformCollision(Ref<Collider> other);
    /// Gives one bounce back.
    void addBounce();
    void OpenTheWall();
    void CloseTheWall();
    void resetProtectorWalls();

    void onContactBegin(Ref<Collider> other) override;
    void onTriggerBegin(Ref<Collider> other) override;

    // Obstacles (Movement2_obstacles.cpp). Each lists itself while it runs; see Registry.h.

    Refs<MovingObstacle> movingObstacles;
    Refs<RotatingObstacle> rotatingObstacles;
    Refs<DisappearingObstacle> disappearingObstacles;
    Refs<AppearingObstacle> appearingObstacles;
    Refs<TereportObstacle> tereportObstacles;
    Refs<switchingObject> switchingObstacles;
    Refs<class ballStop> ballStops;
    Refs<class reflectingObstacle> reflectingObstacles;
    Refs<key> keys;
    Refs<class spiderLauncher> hangingBalls;
    Refs<snowBall> snowballs;
    Refs<leverageWall> leverageWalls;
    Refs<movementBehaviour> movementBehaviours;
    Refs<MovementBehaviourV2> movementBehavioursV2;
    Refs<actionButton> actionButtons;
    Ref<class gravityButton> gravityButton;

    Ref<TereportObstacle> teleport;                   ///< The portal that the ball has just come out of.
    Ref<class ballStop> ballStop;                     ///< The stop spot that holds the ball.
    Ref<class reflectingObstacle> reflectingObstacle; ///< The mirror whose box is off while the ball is inside.
    Ref<class spiderLauncher> spiderLauncher;         ///< The hanging ball being pulled.

    void ResetAllObstacles();
    /// Makes the mirror in `reflectingObstacle` solid again and forgets it.
    void releaseMirror();
    /// Hands the present press to the hanging ball under it, if there is one.
    bool checkForSwingingBalls();

    // The solve and the next level (Movement2_solve.cpp)

    float timer = 0; ///< Seconds from the exit to the hand-over.
    Ref<Object> counterShine;
    Vec3 shineSpeedVector{0}; ///< World units a second.
    Color counterNormalColor; ///< These two serve while no background is selected.
    Color counterShineColor;
    Ref<Object> solvedBadge;
    Ref<Image> Slider_;
    Ref<Text> LevelProgressText;
    int reportedScore = 0; ///< Built-in and seasonal levels solved when the game started.

    void NextLevel();
    void NextCode();
    /// For a level that has just slid into place.
    void SetNewText();
    void PlayCounterShineAnimation(float startTime);
    void startShineAnim();
    void startShineAnimCollection();

    void updateSlider(bool updateAchievement);
    static int returnLevelProgress();
    static int returnLevelProgressHalloween();
    static int returnLevelProgressChristmas();

    // Menus, panels and the camera (Movement2_menus.cpp)

    Ref<Object> StartPanel;
    Ref<Object> LevelPanel;
    Ref<Object> GamePanel; ///< The controls of the lists and the runs; shown when one of their levels is loaded.
    Ref<Object> levelGamePanel;
    Ref<Object> RestartPanel;
    Ref<Object> backTolevelBtnRestart;
    Ref<Object> homeBtnRestart;
    Ref<Object> ReviveButton;
    Ref<Object> swipePageRestartPanel;
    Ref<Object> selectionPanel;
    Ref<Object> specialsPanel;
    Ref<Object> bestOfSelectionPanel;
    Ref<Button> openBestOfSelectionButton;
    Ref<Button> closeBestOfSelectionButton;
    Ref<Object> coinTransform; ///< The coin counter.

    float startCamSize = 0; ///< 0 or less stands for whatever size the camera has.
    bool returnCam = false; ///< The camera is zooming back out to `startCamSize`.

    void PlayLevelMode();
    void closeLevelPanel();
    void openSelectionPanel(bool open);
    void openSpecialsPanel(bool open);
    void openBestOfSelectionPanel(bool open);
    void GoBackToStart();
    void BactToSelect();
    bool restartPanelsActive() const;
    float GetOrtographicSize() const;

    // Runs over a range of levels, and the attempt and no-fail modes (Movement2_runs.cpp)

    /// The ranges below these two are stretches of the built-in list.
    static constexpr int halloweenRange = 10;
    static constexpr int christmasRange = 11;

    /// The first and last level and the name of each range.
    std::vector<int> speedrunStartLevels;
    std::vector<int> speedrunEndLevels;
    std::vector<std::string> speedrunNames;

    int speedrunMode = 0; ///< The speedrun's range.
    int prevSpeedrunMode = 0;
    int failCountMode = 0; ///< The attempt mode's range.
    Refs<Image> rangeSelectionDots;
    Refs<Image> failCountRangeSelectionDots;
    std::array<Color, 2> selectionColors; ///< Of a dot, and of the selected one.

    void setSpeedrunMode(int mode);
    void setSpeedrunModeWithoutDots(int mode);
    void setFailCountMode(int mode);
    /// Ends whichever run is on, and returns to the menu that it was started from.
    void leaveRun();

    bool attemptMode = false;
    int attemptCount = 0;
    int AttemptsLvlProgress = 0;
    Ref<Object> attemptGamePanel;
    Ref<Object> attemptDisclaimerPanel; ///< Each run has one: it asks before the player gives up.
    Ref<Object> completedAttemptPanel;
    Ref<Text> attemptCountText;
    Ref<Text> AttemptsLvlProgressText;
    Ref<Text> AttemptCompletedText;

    void startAttemptMode();
    void increaseAttemptCount();
    void completeAttemptMode();
    void endAttempt();
    void openAttemptDisclaimerPanel() { attemptDisclaimerPanel->show(); }
    void closeAttemptDisclaimerPanel() { attemptDisclaimerPanel->hide(); }
    void closeCompleteAttemptPanel();

    bool noFailMode = false;
    Ref<Object> noFailGamePanel;
    Ref<Object> noFailDisclaimerPanel;
    Ref<Object> completedNoFailPanel;
    Ref<Text> levelText;  ///< The level reached, during the run
    Ref<Text> levelText_; ///< and after it.

    void startNoFailMode();
    void completeNoFailMode();
    void endNoFail();
    void openNoFailDisclaimerPanel() { noFailDisclaimerPanel->show(); }
    void closeNoFailDisclaimerPanel() { noFailDisclaimerPanel->hide(); }
    void closeCompleteNoFailPanel();

    // Speedruns (Movement2_speedrun.cpp)

    bool speedrun = false;      ///< Of any kind.
    bool dailySpeedrun = false; ///< A race: a daily, published or seasonal speedrun, over GetSpeedrunLevels.
    bool otherSpeedrun = false; ///< Not the daily one.
    bool myPickDailySpeedrun = false;
    bool dailyPanel = false; ///< The board on show is the daily one.
    bool rankPanel = false;  ///< The board was opened from a menu.
    float speedrunTimer = 0;
    int speedrunLvlProgress = 0;

    Ref<Object> speedrunGamePanel;
    Ref<Object> SpeedrunsPanel;
    Ref<Object> speedrunDisclaimerPanel;
    Ref<Object> completedSpeedrunPanel;      ///< Of a range or a season.
    Ref<Object> dailySpeedrunCompletedPanel; ///< The board.
    Ref<Text> speedrunTimerText;
    Ref<Text> speedrunLvlProgressText;
    Ref<Text> speedrunCompletedNameText;
    Ref<Text> speedrunCompletedTimeText;
    Ref<Text> dailySpeedrunCompletedTimer;
    Ref<Text> tokemNumberText;
    Ref<GoAnimation> goAnimation;

    /// Holds a curator's time over their own picks, which goes to no board.
    Ref<InputField> scoreInput;
    Ref<Object> scoreInputPanel;
    Ref<Button> openScoreInputBtn;
    Ref<Button> closeScoreInputBtn;

    /// Shown in place of a season's speedrun until all of its levels are solved.
    struct SeasonalLock {
        Ref<Object> panel;
        Ref<Text> progressText;
    };
    SeasonalLock halloweenLock;
    SeasonalLock christmasLock;

    /// Over the selected range. No ticket is spent.
    void startSpeedrun(bool useTicket);
    /// Over `speedrunLevels`.
    void startSpeedrun();
    void startDailySpeedrun();
    void tryHalloweenSpeedrun();
    void tryChristmasSpeedrun();
    void activateHalloweenSpeedrunLockedPanel(bool activation) { halloweenLock.panel->setActive(activation); }
    void activateChristmasSpeedrunLockedPanel(bool activation) { christmasLock.panel->setActive(activation); }
    void completeSpeedrun();
    void endSpeedrun();
    /// Opens the daily or the published board after a run, or closes the board.
    void activateSpeedrunCompletedPanel(bool activation, bool daily);
    void closeSpeedrunCompletedPanel();
    void closeCompleteSpeedrunPanel();
    void openSpeedrunDisclaimerPanel() { speedrunDisclaimerPanel->show(); }
    void closeSpeedrunDisclaimerPanel() { speedrunDisclaimerPanel->hide(); }
    bool isPlaying321Go() const;
    void addTokens(int amount);
    void setTokensDisplay();

    /// "01:02:03" for hours, minutes and seconds.
    static std::string returnSpeedrunTimeText(std::int64_t seconds);
    /// "01:02:03" for minutes, seconds and hundredths; from 61 minutes on, as above.
    static std::string returnTimeTextMilliseconds(std::int64_t hundredths);

    // The chaser, which runs at the record's pace, and the finish line (Movement2_race.cpp)

    bool halloween = false;   ///< Races have them.
    bool finishPhase = false; ///< The clock has stopped, and the camera goes to the finish line.
    int chaserCurrLvl = 0;
    float raceCameraY = 0;
    Ref<Object> chaserTransform;
    Ref<Object> finishLineTransform;
    Vec3 startChaserPosition{0};

    void deactivateFinishLine();
    void setCameraToStartPosition();

    // The level of the day and challenges (Movement2_singles.cpp)

    bool onLevelOfTheDay = false;
    bool OnChallange = false;
    float challangeStartTime = 0; ///< On the clock of realTime.
    float maxChallangeTime = 0;   ///< Seconds.
    Ref<Object> lotdResetPanel;   ///< Challenges use it too.
    Ref<Object> lotdSolvedPanel;
    Ref<Object> levelOfTheDayPanel;
    Ref<Text> lotdNameText;
    Ref<Object> challangePanel; ///< The screen from which rooms are entered.
    Ref<Object> challangeGamePanel;
    Ref<Object> challangeQuitPanel;
    Ref<Object> challangeEndPopup;
    Ref<Text> challangeTimerText;

    void playLevelOfTheDay(const BackEnd::UGCLevel& level);
    void backFromLevelOfTheDay();
    void playLevelChallangeLevel(const BackEnd::UGCLevel& level);
    void QuitChallange();

    // Code play and the creator's test play (Movement2_codes.cpp)

    Ref<Object> codeRestartPanel;
    Ref<Object> codeSolvedPanel;
    Ref<Object> creatorRestartPanel;
    Ref<Object> creatorSolvedPanel;
    Ref<Object> codeTimerObject;
    Ref<Object> nameTextObject;
    Ref<Object> activateTimerBtnObject;
    Ref<Text> codeTimerText;
    Ref<Object> timerPanel;
    Ref<InputField> timerInputField;
    Ref<Object> outOfTimePanel;

    void openCodeMenu();
    void closeCodeMenu();
    void activateTimer();
    void activateTimerPanel(bool activation);
    void onTimeInput();
    void activateOutOfTimePanel(bool activate);
    void openCreativeMenu();
    void closeCreativeMenu();
    void loadCreativeLevel();
    void backToEdit();
    void disableLevelCreator();
    void disableCodeSolvedPanel() { codeSolvedPanel->hide(); }
    void disableCreativeSolvedPanel() { creatorSolvedPanel->hide(); }

    // Hints (Movement2_hints.cpp)

    static constexpr float hintUnits = 14; ///< Of a line's sprite in one of the world's.
    static constexpr float hintThickness = 5;

    Template hintObject;      ///< One line of a hint.
    Ref<Object> currentHints; ///< Holds the tracks that were last built.

    void generateHintCode();
    void createHintLines(LevelsSetting& level);

private:
    // The attempt
    void adoptLevel(const LevelsSetting& level);
    void adoptPaths(const LevelsSetting& level);
    void beginAttempt();
    void refuseLevel();
    void showLevelTitle();
    void showCounter();
    void stopTrail();
    void stopScoring();
    void keepHouse();
    float solveDelay() const;
    Vec2 ballPosition() const { return object()->position(); }

    // Bounces and the exit
    void trackVelocity();
    bool ignores(Ref<Collider> other) const;
    void countBounce();
    void resetBarrier();
    void openBarrierAtOnce();
    void animateBarrier();
    void fadeInProtectorWalls();

    std::array<Vec2, 3> positions{}; ///< Of the ball in the last three frames, oldest first.
    Vec2 currentVelocity{0};
    Vec2 previousVelocity{0};
    bool proctectorWallsTouched = false;

    // Obstacles
    void releaseStopSpot();
    void stopMovingWalls();

    // The solve and the next level
    void runSolveSequence();
    void keepSolve();
    void handOverSolve();
    void finishTestPlay();
    void finishCodeLevel();
    void countRunProgress();
    bool completeRunIfOver();
    bool endsRange(int range) const;
    bool isLastOfList() const;
    void turnStoredPage();
    void finishList();
    void slideToNextLevel();
    void beginSlidInAttempt();
    void animateCounterShine();
    float shineStartTime() const;
    int rangeLength(int range) const;
    static int solvedInAllSets();

    float counterShineTimer = 0;
    float counterShineStartTime = 0;
    float counterColorFloat = 0;
    bool playShine = false;

    // Menus, panels and the camera
    void showOverStartPanel(Object& panel, bool shown);
    void leaveLevel();
    void showGamePanelOfMode();
    void showRestartPanelOfMode();
    void hideResultPanels();
    void showCodeTimer(bool shown);
    void returnCamera();

    // The level of the day and challenges
    /// Raises `modeFlag` and shows the level under `controls`; false when it is refused.
    bool playSingleLevel(const BackEnd::UGCLevel& level, bool& modeFlag, Object& controls);
    void runChallangeClock();
    void endChallange();

    // Code play and the creator's test play
    void openLevelList(Object& menu);
    void closeLevelList(Object& menu, Object& levelControls);
    void countCodeTimerDown();

    float codeTimer = 0; ///< Seconds left.

    // Runs
    void startModes();
    void setRangeSelectionDots();
    void setFailCountRangeSelectionDots();
    void loadFirstLevelOfRun(int index);
    void setAttemptCount(int count);
    void showNoFailLevel(int index);
    static void tellOfMissingLevels();
    static std::string progressText(int done, int total);

    // Speedruns
    void updateModes();
    bool startRace(int recordTime);
    void beginSpeedrun(int levels);
    void trySeasonalSpeedrun(int range, const LevelSettings& set, int solved, const SeasonalLock& lock);
    /// Told by its levels, so that a run that is ended and started anew stays seasonal.
    bool isSeasonalRun() const;
    bool hasBoard() const { return dailySpeedrun && !isSeasonalRun(); }
    void reportToBoard();
    void showSpeedrunsPanel();

    LevelSettings seasonalLevels; ///< Of the last seasonal speedrun,
    int seasonalRange = 0;        ///< and its range.

    // The chaser and the finish line
    bool hasChaser() const { return dailySpeedrun && halloween; }
    void lineUpChaser(int recordTime);
    float chaserSecondsPerLevel() const;
    Vec3 velocityTowards(int side) const;
    void runRace();
    void sendChaserOn();
    void moveChaser();
    void showChaserIfNear();
    /// The ball has just passed the exit; on the last level of a race, the finish phase begins.
    void finishRaceIfOver();
    void panToFinishLine();
    void endFinishPhase();

    int chaserTime = 0; ///< The record, in hundredths of a second; 0 for none.
    float chaserLevelTimer = 0;
    std::vector<int> levelSides;
    std::optional<Vec2> chaserEndPos; ///< Local; set while it moves.
    Vec3 MovingVector{0};             ///< The chaser's.
    Vec3 finishVector{0};
    std::optional<Vec3> prevBackgroundPos;
};

} // namespace pinvale
