#pragma once

#include "editor/change.h"
#include "levelcode/LevelFrame.h"
#include "levelcode/MovementCurves.h"
#include "levelformat/FrameGeometry.h"
#include "platform/Platform.h"
#include "platform/core/Result.h"

namespace pinvale {

class codeLvlUIObject;
class connectPoint;
class CreativeLevelUIObject;
class Mode2LevelMenager;
class objectContainer;
class placableActionButton;
class placableObject;
class placableParent;
class PopUp;
class rotator;
class syncSelectPoint;
struct MovementPointV2;
struct movementPointChange;
struct userLevel;

/// A corner of the edited outline, with what the frame editor made for it. A line break is a point at the place of the
/// one before it, and has nothing of its own.
struct point {
    Vec2 position{0};
    Refs<Object> walls;        ///< The segments that end here.
    Refs<Object> triangles;    ///< The corners made when it was added.
    Refs<Object> helperPoints; ///< Its marker, then its mirror images in x and in y.

    bool isLineBreak() const { return helperPoints.empty(); }
};

/// Turns level codes into levels and the edited level into a code; it is also the editor. Its object is hidden while
/// the real level is played, and everything here may still be called.
class levelCreator : public Manager {
public:
    static inline Ref<levelCreator> instance;

    void onStart() override;
    void onFrame() override;
    void onDisable() override { undoMovementMessage->hide(); }
    /// Keeps what the open editing panels hold, as their Done would.
    void onQuit() override;
    /// Shows the undo buttons spent while nothing is left to undo, and a weight warning that has waited its turn.
    void onAnimate() override;

    // Level code (levelCreator_code.cpp). The format itself is in LevelCode.h.

    static constexpr int version = levelCodeVersion;

    /// Raw after a level was read, and the play form after one was written.
    std::string code;
    int currentLevelVersion = -1; ///< Of the code last checked or read.
    int zoomIndex = defaultZoomIndex;

    /// Writes the edited level into `code`. When it does not fit a code, the previous one stays, the player is told
    /// and the result is false.
    bool writeCode();

    /// A raw code or play form with a right checksum and a known version.
    bool isCodeValid(std::string_view codeSample);
    /// The checksum of `code` as it stands: no decompression and no version limit.
    bool isCodeValid();
    /// A raw code that has a version; never a play form.
    bool isCodeNewVersion(std::string_view codeSample);
    /// The exit side of a code; -1 when it does not tell.
    int readSide(std::string_view codeSample);

    /// The spin fraction of version 2 that turns as fast as a fraction of version 1.
    static float getRotationV2FromV1(float value) { return spinFraction(std::abs(getRotationY(value))); }

    // Builders (levelCreator_build.cpp). Each takes a raw code or a play form. One that cannot be read shows
    // `errorObject`, changes nothing else and gives false; a wrong checksum shows it too, but is built.

    static constexpr int realLevelIndex = -1;

    /// One template for each type digit: for play, for the editor and for miniatures.
    std::vector<Template> prefabs;
    std::vector<Template> creativePrefabs;
    std::vector<Template> justSpritePrefabs;

    Template wallPrefab;   ///< Of custom segments, and of the classic walls of the three levels here.
    Color defaultMaterial; ///< Of corner triangles.
    Color defaultMaterialLightMode;

    // The play frame: the real level, where single codes and test plays are played.
    Ref<Object> realLevel;
    std::array<Ref<Object>, 5> realWalls;
    Ref<Object> classicWallsHolderReal, prefabWallsHolderReal, trianglesHolderReal;
    Ref<Object> helperWallsLReal, helperWallsRReal;
    Ref<Object> realRedWall, laserTransform;
    Ref<Object> realBallHolderTransform, realObstacleHolder;
    Refs<Object> prefabWallsReal;
    Ref<Object> selectedRealWall;
    WallPoses realWallsStartPos, realWallsStartRot, realWallsStartScale;

    // The level-mode frame, where the levels of a sequence are played.
    Ref<Object> levelModeLevel;
    std::array<Ref<Object>, 5> levelModeWalls;
    Ref<Object> classicWallsHolderLevel, prefabWallsHolderLevel, trianglesHolderLevel;
    Ref<Object> helperWallsLLevel, helperWallsRLevel;
    Ref<Object> levelModeRedWall, laserLevelModeTransform;
    Ref<Object> levelModeBallHolder, levelModeObstacleHolder;
    Refs<Object> prefabWallsLevel;
    Ref<Object> selectedLevelModeWall;
    WallPoses levelModeStartPos, levelModeStartRot, levelModeStartScale;

    std::array<std::shared_ptr<userLevel>, 3> userLevels; ///< The feeds' previous, current and next level.

    LevelFrame realFrame();
    LevelFrame levelModeFrame();
    /// A slot's own parts, with the play frame's start.
    LevelFrame frameOf(userLevel& slot);
    /// The classic walls of the three levels here, and the editor's exit and ball holder, as they now stand become
    /// their start.
    void rememberStartTransforms();

    Ref<Object> errorObject;
    Ref<Object> leftBound; ///< The field's lower left and upper right corner at the present zoom.
    Ref<Object> rightBound;
    Ref<Mode2LevelMenager> mode2Level;
    Ref<Object> ballLauncherObject;

    float performanceRating = 0;
    Ref<Text> performanceRatingText;

    /// Builds into the real level and starts playing it, or into the slot `levelIndex` of `userLevels`.
    bool readCode(std::string_view levelCode, int levelIndex = realLevelIndex);

    /// Builds into the level-mode level and hands it to the sequence: as its `first` level, or to slide in from
    /// `slideSide`. Leaves `code` alone and does not test the checksum.
    bool readLevelLevelMode(int levelIndex, std::string_view levelCode, bool first, int slideSide, int levelSide);

    /// Builds a miniature into `slot`, and gives the bounces that the level asks for.
    std::optional<int> readCodeJustSprites(std::string_view levelCode, userLevel& slot);

    void setPerformanceRating(float rating);
    void placeFieldCorners(float scale);

    // The edited level (levelCreator_frame.cpp)

    Ref<Object> creativeLevel;
    std::array<Ref<Object>, 5> Walls;
    Ref<Object> classicWallsHolder, prefabWallsHolder, trianglesHolder;
    Ref<Object> helperWallsL, helperWallsR;
    Ref<Object> redWall;
    Ref<Object> creativeLaser; ///< Only drawn: the edited level's exit never opens.
    Ref<Object> ballHolder;
    Ref<Object> ball; ///< Inside the ball holder.
    Ref<Object> obstacleHolder;
    Refs<Object> prefabWalls;
    Ref<Object> selectedWall; ///< The wall under the red wall.
    WallPoses WallsStartPos, WallsStartRot, WallsStartScale;
    Vec3 StartLaserPos{0}, StartLaserScale{1}; ///< The red wall's, at the start.
    Vec3 startBallPosition{0};

    /// `selectedWall` as it was before the red wall came onto it, to be put back when the red wall leaves it.
    Vec3 previousPos{0}, previousRot{0}, previousScale{1};
    int selectedWallIndex = 0; ///< Of the custom segment under the red wall.
    float redWallDistance = 0; ///< From the middle of that segment.
    bool redFlexiblePlaced = false;

    LevelFrame editorFrame();

    std::vector<point> points;      ///< The custom outline, line breaks included.
    Refs<placableObject> placables; ///< Those taken out, which are inactive, included.
    int requestedBounces = 0;

    /// Both come from the code when a level is opened for editing; the verifying solve sets the side anew.
    ExitSide customExitSide = ExitSide::Left;
    levelcode::StepMemory stepsRead;

    /// The red wall's half-length and the ball holder's scale when the present scale gesture began.
    float startRedScale = 1;
    float startBallHolderScale = 1;

    /// The real level's classic walls and barrier, back to their start state.
    void resetWalls();
    /// The edited level's classic walls, exit and ball holder, back to their start.
    void resetCreativeWalls();
    /// And the exit back on the whole right side, where a new level has it; opening a level cuts the side it lies on.
    void fullResetCreativeWalls();
    /// The plain frame, with the right side cut around the exit.
    void wallsBackToNormal();

    /// Put the edited level's red wall on a classic side, or on a custom segment `redPosition` from its middle, and
    /// cut the wall under it. A side or segment that is not there changes nothing.
    void setRedlWall(Vec2 redPosition, float redScale, int side);
    void setRedlWallFlexible(float redPosition, float redScale, int segment);

    void changeRedWallScaleChange(float change);
    void changeBallHolederSizeChange(float change);
    /// Scales the editor's ball holder; the ball in it keeps its size.
    void setBallHolderScale(float scale);

    /// A world point in the edited level's own coordinates, which do not zoom.
    Vec2 toLevel(Vec2 world) const { return creativeLevel->transform().inversePoint(world); }
    /// Where an object of the edited level stands in those coordinates, also when a group carries it.
    Vec2 levelPosition(const Object& object) const;
    void setLevelPosition(Object& object, Vec2 position) const;

    ExitDescription describeExit() const;
    /// Makes the walls whole, and cuts the one that `exit` lies on. A missing segment changes nothing.
    void placeExit(const ExitDescription& exit);

    // Opening a level for editing (levelCreator_open.cpp)

    /// False, with `errorObject` shown and nothing changed, for a code that cannot be read.
    bool readCodeCreative(std::string_view levelCode);

    // The frame editor (levelCreator_outline.cpp)

    Ref<Object> frameEditorSubPanel;
    Ref<Object> frameEditorElements; ///< The grid and the markers.
    Ref<Object> grid;
    Template helperPointPrefab;
    Ref<Object> helperPointsHolder, helperPointsSimetryXHolder, helperPointsSimetryYHolder;
    Color normalColor, lastPointColor, xColor, yColor;
    Ref<Image> snappingImage, xSimetryImage, ySimetryImage;
    Color greenColorFrameEditorUI, transparentColorFrameEditorUI; ///< Of a tool that is on, and off.
    Refs<Object> gridHelperPoints;                                ///< One on each of the grid's lines.
    /// What a tap snaps to: the grid's points, then the markers of the outline's points.
    Refs<Object> helperPoints;

    bool wallMaker = false; ///< The frame editor is open.

    void openFrameEditor();
    void DoneFrameEditor();
    void newLine();
    void UndoFrameEditor();
    void redoFrameEditor();
    /// For these three, -1 flips the tool and 1 only shows its state.
    void TurnOnOffSnapping(int dir);
    void turnOnOffXSimetry(int dir);
    void turnOnOffYSimetry(int dir);

    // The lists of code levels and of creative levels (levelCreator_lists.cpp). The rows are the truth: every save
    // writes the files anew from them.

    Ref<Object> CodeMenuPanel;
    Ref<Object> creativeMenuPanel;
    Ref<Object> codeLevelsTransform, creativeLevelsTransform; ///< They hold the rows, newest first.
    Template codeLevelUIPrefab, creativeLevelUIPrefab;
    Ref<Object> plusObject;
    Ref<PopUp> copiedPopUp;
    Ref<Object> deleteMessagePanel;
    Ref<Button> deleteButton;
    Ref<Object> copyCodePanel;
    Ref<Object> copyForPlayBtn;
    Ref<Object> existingLevelPanel;
    Ref<InputField> existingLevelInputField;
    Ref<Text> existingLevelPanelErrorText;

    std::vector<std::string> levelCodes; ///< Oldest first.
    Ref<CreativeLevelUIObject> currentUIObjectCreative;
    bool creator = false;       ///< A creative level is open, for editing or on test.
    bool fromSwipePage = false; ///< The editor was entered from the feed, and leads back there.

    void SaveCodes();
    void SaveCreativeCodes();
    /// Asks first.
    void deleteRow(Ref<Object> row);

    void plusCodelevel();
    void saveCode(const std::string& levelCode);

    void openNewLevel();
    bool openCreativeLevel(Ref<CreativeLevelUIObject> row);
    void backToLevelCreativeMenu();
    /// The autosave, with which every edit ends.
    void writeAndSave(bool solved);

    void OpenExistingLevelPanel();
    void EditExistingLevel();
    void CloseExistingLevelPanel();

    void openCopyCodePanel(const CreativeLevelUIObject& row);
    void copyCodeForPlay();
    void copyCodeForEdit();
    /// Of the open level.
    void copyCode();
    void copyToClipboard(const std::string& text);

    // Test play and code play (levelCreator_play.cpp)

    Ref<Object> mode2; ///< The ball and the counter of the level mode.
    Ref<Object> StartPanel_;
    Ref<Object> codeModePanel;
    Ref<Object> creativeModePanel; ///< Everything around an open creative level.
    Ref<Object> normalLevelPanel;
    Ref<Object> testPlayControls; ///< Shown in place of `editControls` and the catalog's button.
    Ref<InputField> inputField;
    Ref<Text> levelNameText, codeTextSolved;
    Ref<Toggle> autoPlayCheckmark;
    Ref<Text> autoPlayText;

    int currentLevel = 0;  ///< The entry of `levelCodes` in play.
    bool autoPlay = false; ///< A solve leads on to the next entry.

    /// Starts test play, or stops it.
    void playCreativeLevel();
    /// Stops test play if it runs.
    void switchToCreative();
    void setSolvedPanelCreative();

    void playLevel(Ref<codeLvlUIObject> row);
    void onCodeEntered(codeLvlUIObject& row);
    void onNameEntered(codeLvlUIObject& row);
    /// A new row goes once both its fields are empty and neither has the focus.
    void dropIfLeftEmpty(codeLvlUIObject& row);
    /// Plays the code in `inputField`, which joins no list. False when it cannot be built.
    bool playCreativeLevelFromCode();
    /// False, and back in the menu, when the next entry cannot be built.
    bool nextLevel();
    /// Marks the code level in play solved.
    void validateLevel();
    void backToLevelCodeMenu();
    /// -1 flips the switch; 1 only restores it.
    void enableAutoPlay(int change);

    // Picking and dragging (levelCreator_touch.cpp, levelCreator_drag.cpp)

    static constexpr const char* draggableTag = "draggable";

    Ref<Object> creatorSubPanel; ///< The level's tools; those of the selected object take its place.
    Ref<Object> editControls;    ///< Those of them that the catalog and test play put away.
    Ref<Object> creatorBlocker;  ///< Covers the controls during a drag.
    Ref<Object> xSnapLine, ySnapLine;
    Ref<Object> parentFieldTransform; ///< Marks the area that a group's members must stay in.
    Ref<Object> moveOptionsPanel, rotateOptionsPanel, scaleOptionsPanel;
    Ref<Object> objectHasMovementMessage;
    Refs<Object> pausingPanels; ///< While one is shown, touches do not reach the level.

    float minPickUpDistance = 0;  ///< A touch on nothing still picks an object this near.
    float clickTreshold = 0;      ///< Seconds of a touch before snap lines engage.
    float normalSnapTreshold = 0; ///< How near a line an object snaps to it.

    Ref<Object> selectedObject; ///< What the present touch has grabbed.
    Ref<placableObject> selectedPlacable;
    Ref<placableObject> objectWithMovement; ///< The one that `objectHasMovementMessage` is about.
    bool mouseFocusedOnUI = false;          ///< The present touch began on a control.

    /// The selected object's world position, rotation and scale factors when the present gesture began.
    std::optional<Vec3> startObstaclePosition;
    float prevRot = 0;
    Vec2 prevScale{1};

    /// The last change to an object with keyframes, on offer to its whole path. The move is in the world.
    Vec3 moveVector{0};
    float rotDifference = 0;
    Vec2 scaleDifference{1};

    /// Selects `placable`, with its handles and its tools.
    void select(Ref<placableObject> placable);
    void deselect();
    /// Moves `object` within its parent's field.
    static void PlaceInBounds(Ref<Object> object, Vec3 move);
    void showParentField(const Object& group);
    /// Sums up the objects that are in the level.
    void refreshPerformanceRating();

    /// The answers that apply the last change to the whole path.
    void moveWholePath();
    void rotateWholePath();
    void scaleWholePath();

    // The selected object's handles and tools (levelCreator_handles.cpp)

    Ref<Object> scalerObject;
    Ref<Object> xScalerHandle, xScalerBar, yScalerHandle, yScalerBar;
    Ref<Object> rotatorObject;
    Ref<class rotator> rotator;
    Color redWallXColor;
    bool hangingBallIsScalable = true;
    /// Where a knob can be grabbed, in logical pixels with y up while the camera is at rest: clear of the bars above
    /// and below the field.
    Rect handleRoom{Vec2(0), screenSize};

    Ref<Object> objectTools; ///< Holds the next buttons, the second undo button and the way back.
    Ref<Object> copyButton, activateAnimatePanelBtn, activateRotatePanelBtn;
    /// Passing notes about what a press did where it could pass unseen: a copy on its original, an undo.
    Ref<PopUp> editorNotice;
    void showNotice(const std::string& text);
    /// "Larger" stops here, where the field still fits between the bars of play.
    int largestZoomIndex = 61;
    Ref<Object> connectButton, connectionStyleButton, connectToParentButton, moveCenterButton;
    Ref<Text> connectionStyleText;
    std::array<std::string, 2> connectionStyleNames; ///< Of lines that run across, and of those that bend upright.
    Ref<Slider> mainSlider;                          ///< Its parent holds the caption too.
    Ref<Text> mainSliderText;
    Ref<Object> objectHelp; ///< Shown where there is no slider.

    void setRotatorAndScaler();
    void hideHandles();
    /// The player has pressed or dragged `mainSlider`.
    void setValueFloatSlider();

    // Undo (levelCreator_undo.cpp)

    std::vector<change> changes;
    float minDifference = 0; ///< A shorter move is undone along with the change before it.
    Ref<Object> undoMovementMessage;

    /// Pending bounce edits become a record first.
    void addChange(change record);
    /// Leaves pending bounce edits pending, so that the next undo takes them back before this record.
    void pushChange(change record);
    void Undo();
    /// A record, or bounce edits not yet recorded.
    bool canUndo() const { return !changes.empty() || (bounceChanged && requestedBounces != prevBounce); }
    Refs<Button> undoButtons;

    // The catalog and the copy (levelCreator_catalog.cpp)

    Ref<Object> catalog;
    Ref<Button> catalogButton;
    Picture catalogSprite, noCatalogSprite;
    Refs<Object> obstaclePages;
    Ref<Object> obstaclePageObject, obstaclePageLeftBtn, obstaclePageRightBtn;
    Ref<Text> obstaclePageText;
    Ref<objectContainer> activationButtonContainer, deactivationButtonContainer, actionButtonContainer;
    /// The catalog's swinging and loose ball, which show the ornament that the next one placed will wear.
    Ref<placableObject> swingingPlacableCreative, physicsPlacableCreative;

    float catalogXPos = 0;
    float catalogOpenSpeed = 0; ///< These two are steps in one frame.
    float cameraSizeChangeSpeed = 0;

    bool catalogOpen = false;
    int nextOrnamentIndex = 0;

    void openCloseCatalog();
    void openCatalog();
    /// The camera slides back before the catalog hides.
    void closeCatalog();
    void immidiateCloseCatalog();
    void switchObstaclePage(int dir);
    /// The player has touched `entry`.
    void chooseFromCatalog(objectContainer& entry);
    /// Makes a new object part of the level, and selects it.
    void addPlacable(Ref<placableObject> placable);
    /// Links an object to the one made before it if they are a pair, and a piece to its button.
    void linkToEarlier(placableObject& placable, Ref<placableObject> previous);
    void copyPlacable();
    /// Copies that still lie exactly on an earlier object of their kind.
    int copiesOnTop() const;
    /// The last object of that kind that is in the level, if any; with `before`, the last one ahead of that.
    Ref<placableObject> findPlacable(ObjectKind kind, Ref<placableObject> before = {}) const;

    // Zoom, bounce count and snap tools (levelCreator_tools.cpp)

    Ref<Text> counterText, menuBounceText;
    Ref<Object> bouncePopUp;
    Ref<InputField> bounceInputField;
    Ref<Object> snapCheckmarkX, snapCheckmarkY;
    bool snapToolActiveX = false;
    bool snapToolActiveY = false;

    void zoom(bool up);
    void changeBounceCount(int amount);
    /// Without a save or an undo record.
    void setBounceCount(int amount);
    void resetCounter();
    void OpenBouncePopUp();
    void OnBounceInputChanged(const std::string& text);
    void CloseBouncePopUp();
    void ActivateSnapX(bool change);
    void ActivateSnapY(bool change);

    // Publishing (levelCreator_publish.cpp)

    /// These four come from the server settings; a limit of 0 or less is none.
    bool PostingAllowed = true;
    int LevelLenghtLimit = -1; ///< Characters of a code.
    int obstaclesLimit = 100;
    int ObjectsInDP = 2; ///< How many object names go into a published level's display properties.

    std::string hintCode; ///< Of the open level's last solve.

    /// What shows the state of a publish on its button.
    struct PublishButtonLook {
        Ref<Object> loadingAnimation, postIcon, postSuccessIcon, postFailedIcon;
        Ref<Text> postText;
    };
    Ref<Button> postButton;     ///< On the solved panel.
    Ref<Button> publishButton2; ///< Shown during test play.
    std::array<PublishButtonLook, 2> publishButtonLooks;
    Ref<Object> publishMessageObject;
    Ref<Object> performancePopUp;
    Ref<Image> performanceSlider;
    Ref<Text> performanceSliderText;
    Ref<Object> performanceWarningText1, performanceWarningText2; ///< Near the limit, and over it.

    /// `buttonIndex` is a place in `publishButtonLooks`; -1 keeps the last one.
    void publishLevel(int buttonIndex);
    void agreeWithMessage();
    /// False when the level is over the budget.
    bool ShowPerformanceWarning();
    /// Shows the warning as an added object takes the weight past the mark near the budget, or past the budget; not
    /// again while it stays there, so that a run of copies is not interrupted at each one. It waits until the
    /// pointer has rested a moment, so that no tap aimed at the tools lands in it unseen.
    void warnOfWeightOnCrossing();
    void showDueWeightWarning();
    bool weightWarningDue_ = false;
    float pointerRestedFor_ = 0;
    /// 0 well within the budget, 1 near it, 2 over it.
    int weightBand() const;
    int weightBandShown_ = 0; ///< The band of the last warning, or lower once the level has lost weight.
    /// Tells what the weight of a level is, and the most that may be published.
    void explainWeight();
    std::string getLevelObjectsText() const;
    void resetPublishButtons();
    void activatePublishButton2();

    // What the tools below share

    std::array<std::string, 3> movementActivationModeNames; ///< By StartMode.
    Ref<Object> syncPointCanvas; ///< Holds the handles of the link and synchronisation panels.
    Template arrowPrefab;
    Color selectedArrowColor;

    /// Seconds with two decimals, or the sign for never.
    static std::string timeText(float fraction);

    // The keyframe editor (levelCreator_keyframes.cpp)

    Ref<Object> animatePanel; ///< Holds the controls of both path editors.
    Ref<Object> keyframeControls;
    Refs<Object> forwardPathControls; ///< Put away while the way back is edited.
    Ref<Object> switchToReturnButton, backToNormalPathButton, desynchronizeButtonV2;
    Ref<Object> returnHelp; ///< Says that the way back is being edited.
    Ref<Text> timeSliderCaption;
    /// On the way out and on the way back, of a path on its own and of one that keeps time with its partner's.
    std::array<std::string, 4> timeSliderCaptions;
    Ref<Slider> timeSlider;
    Ref<Text> sliderTimeText;
    Ref<Text> startModeText; ///< The start tool's caption: what the selected leg waits for.
    Ref<Text> startLegText;  ///< Which leg the start tool sets, what it waits for, and what a tap makes of it.
    Ref<Object> loopPopUp, movementButtonPanel;
    Ref<Object> movementPointV2Canvas, arrowHolder; ///< Their children are the pools of markers and arrows.
    Template movementV2SelectPointPrefab;
    Color mpNormalColor, normalArrowColor;

    Ref<placableObject> animatingPlacableObject; ///< It stands at the selected keyframe.
    int selectedMovementPoint = 0;
    bool returnSelected = false; ///< The way back is edited, and the keyframes are reversed meanwhile.

    void activateAnimatePanel();
    void backFromAnimateV2();
    void AddMovementPointV2();
    void DeleteMovementPoint();
    void MakeALoop();
    void SwitchToReturn();
    void BackToNormalPath();
    void onTimeSliderChanged(float value);
    void changeMovementActivationModeV2();
    /// Of the way that is being edited.
    int startModeOf(const MovementPointV2& keyframe) const;
    void AddActionButton();

    // The point path editor (levelCreator_points.cpp)

    Ref<Object> editPointsButton; ///< Among the tools of an object that has such a path.
    Ref<Object> pointControls;
    Ref<Object> desynchronizeButton;
    Ref<Slider> speedSlider; ///< Its parent holds the caption too.
    Ref<Text> movementModeText, movementActivationModeText;
    std::array<std::string, 3> movementModeNames; ///< By PathMode.
    Ref<Object> synchronizePanel;
    Ref<Object> movementPointsCanvas;
    Template movementPointsPrefab;

    void setAnimatePanel();
    void backFromAnimate();
    void adMovementPoint();
    void setSpeedSlider(float value);
    void changeMovementMode();
    void changeMovementActivationMode();
    void synchronizeMovement();
    void desynchronizeMovement();
    void undoMovementPoints();
    void redoMovementPoints();
    /// The two answers to `objectHasMovementMessage`. Editing turns the points into keyframes.
    void editMovement();
    void deleteMovement();

    void addPointHandle(placableObject& placable, int index);
    void removeLastPointHandle();
    void showPointPathModes(const placableObject& placable);

    // Whole paths, freezing and constant rotation (levelCreator_motion.cpp)

    Ref<Object> animationOptionsPanel, syncOptionsPanelButton;
    Ref<Toggle> freezeOnHitButton, freezeOnButtonButton;
    Ref<Slider> freezeTimeSlider;
    Ref<Text> freezeSliderTimeText;
    Ref<Object> rotatePanel;
    Ref<Slider> rotationSlider;
    Ref<Text> rotationText;
    Ref<Image> rotDirIcon;

    /// The object and its first keyframe have already made `move`, which is in the world. A path that has to be held
    /// back at the field's edge opens in the keyframe editor.
    void MoveAllPoints(Ref<placableObject> placable, Vec3 move);
    /// These two apply `rotDifference` and `scaleDifference` to every keyframe but the first.
    void RotateAllPoints(Ref<placableObject> placable);
    void ScaleAllPoints(Ref<placableObject> placable);

    void OpenAnimationOptionsPanel();
    void ChangeFreezeOnHit();
    void ChangeFreezeOnButton();
    void onFreezeTimeSliderChanged(float value);
    void activateRotatePanel();
    void closeRotatePanel();
    void changeRotDir();
    void OnRotationSliderChanged(float value);

    // Button links and groups (levelCreator_links.cpp)

    Ref<Object> connectPanel, disconnectButton;
    Ref<Object> connectToParentPanel, disconnectParentButton;
    Ref<Object> moveCentarPanel;
    Ref<Object> parentDeletePanel;
    Template connectionPointPrefab;
    Template connectionLineParentPrefab; ///< 1 long at scale 1.
    Color connectionPointNormalColor, connectionPointSelectedColor;
    Color connectionPointLinkedColor; ///< Of a handle whose object is linked already.

    void OpenConnectPanel();
    void OpenConnectToParentPanel();
    /// It serves both panels.
    void DisconnectObject();
    void CloseConnectPanel();
    void CloseConnectPanelParent();
    void ChangeConnectionStyle();
    void OpenMoveCenterPanel();
    void CloseMoveCenterPanel();
    /// The two answers to `parentDeletePanel`.
    void DeleteParent();
    void keepParent();

    // Synchronisation (levelCreator_sync.cpp)

    Ref<Object> syncPanel, syncRatioUI, syncPopUp;
    Ref<Text> syncText, syncRatioText, syncOperationText;
    Ref<InputField> syncInputField;
    Template syncPointPrefab;
    Color syncArrowColor;

    void activateSyncPanel();
    void closeSyncPanel();
    void UnsyncObjects();
    /// Of the object in the keyframe editor.
    void QuickUnsyncObjects();
    void ChangeSyncRatio(int dir);
    void OpenSyncPopUp();
    void OnSyncInputChanged(const std::string& text);
    void ChangeSyncOperation();

private:
    // Level code and builders
    /// Numbers the objects that are written, and describes the edited level.
    LevelDescription describeLevel();
    /// Takes the zoom and the version of a readable code; shows `errorObject` for any other.
    std::optional<LevelDescription> parseCode(std::string_view levelCode);
    /// `parseCode`, after which the raw text is in `code` and its checksum has been tested.
    std::optional<LevelDescription> openCode(std::string_view levelCode);
    void playRealLevel();

    // Opening
    void loadForEditing(const LevelDescription& level);
    void resolveStoredLinks();
    /// Finds the partner that its `synchronizedObjectID` names.
    void resolvePartner(placableObject& placable) const;

    // The frame editor
    FrameState frameState() const;
    void restoreFrame(const FrameState& state);
    std::vector<Vec2> outlinePositions() const;
    /// Adds a point, snapped, unless it lies outside the field or on the last one.
    void wallUpdate(Vec2 position);
    /// Each axis takes the nearest coordinate of an active snap target, if one is near enough.
    Vec2 snapped(Vec2 position) const;
    /// With its marker, its segment and its corners; at the place of the last point it is a line break.
    void addPoint(Vec2 position);
    void removeLastPoint();
    void clearPoints();
    void addMarker(point& added, Ref<Object> holder, Vec2 mirror, Color color);
    static void colorOwnMarker(const point& corner, Color color);
    void setWallsFrame();
    void showFrameTool(bool on, Image& button, Object& aid) const;

    struct UndonePoint {
        Vec2 position;
        bool endedLine;
    };
    std::vector<UndonePoint> redoPoints;
    FrameState preFrame_; ///< From when the frame editor opened.
    bool frameChanged = false;

    // Dragging the red wall (levelCreator_redWall.cpp)
    bool isFrameWall(Ref<Object> object) const;
    /// The sides or segments, whole.
    std::vector<WallSpan> frameWalls() const;
    /// Drag the red wall along the classic sides, or along the custom segments. `mousePosition` is the touch, in the
    /// level's coordinates.
    void updateRed(Vec2 mousePosition);
    void updateRedFlexible(Vec2 mousePosition);
    /// `reach` is how far from the middle of its wall the red wall may reach.
    void moveRedWall(ExitDescription exit, float reach);
    /// Give the red wall the nearest half-length that its wall allows, and move it as far as that takes.
    void changeRedWallScale(float halfLength);
    void changeRedWallScaleFlexible(float halfLength);
    /// Brings the red wall back onto `segment`, clear of its ends.
    void fixRedPosition(Ref<Object> segment);
    void rememberWallUnderRed(const Object& wall);

    // Lists
    void loadAllLevelCodes();
    void loadAllCreativeLevels();
    Ref<codeLvlUIObject> addCodeRow();
    Ref<CreativeLevelUIObject> addCreativeRow(const std::string& levelCode);
    /// Those whose code has been entered, oldest first.
    Refs<codeLvlUIObject> codeRows() const;
    void showEditor();

    std::string lastVerifiedCode; ///< The open level as it was last solved.
    std::string copyingCode;

    // Test play and code play
    void showTestPlay(bool running);
    bool playLevelWithCode(std::string_view levelCode, const std::string& name);
    bool playLevels(int startLevel);

    Ref<codeLvlUIObject> currentUIObject;

    // Picking and dragging
    void press(Vec2 touch);
    void hold(Vec2 touch);
    void release();
    Ref<Object> pick(Vec2 touch, const Refs<Collider>& touched) const;
    Ref<Object> pickNearby(Vec2 touch) const;
    void grab(Ref<Object> object, Vec2 touch);
    void dragObject(Vec2 touch);
    Vec2 snapToLines(Vec2 position);
    /// The group has moved from `before`, in the level: it goes back as far as it takes to keep each member that was
    /// in the field inside it.
    void keepMembersInField(Object& group, Vec2 before);
    /// A member dragged past its group's field takes the group's centre along, as far as the other members and the
    /// group's path allow, unless the group turns in play, about a centre that must then stay where it is.
    void yieldCentre(placableParent& group);
    static bool turnsInPlay(const placableObject& placable);
    /// Of its colliders, in the level.
    Rect boundsInLevel(const Object& object) const;
    void finishGesture(Ref<Object> grabbed);
    void deleteSelected();
    bool refuseMoveOfPointPath();
    void offerChangeToPath();
    /// Takes it out, ends the synchronisation of those that keep time with it, and saves.
    void removeFromLevel(placableObject& placable);
    void liftSelection();

    Vec2 offset{0};            ///< From the touch to the grabbed object, in the world.
    Vec2 localOffset{0};       ///< The world point at which the touch began.
    Vec2 objectStartPos{0};    ///< The grabbed object's local position then.
    float clickTimer = 0;      ///< Seconds since then.
    bool dragging_ = false;    ///< The touch has moved since then.
    bool changeSaved_ = false; ///< The gesture has pushed its undo record.
    bool centreSaved_ = false; ///< And the one for the centre of the dragged member's group.

    // Handles
    bool isHandle(Ref<Object> object) const;
    void placeHandles();
    void dragDial(Vec2 touch);
    void dragScaleHandle(Vec2 touch);
    /// `reach` is negative on the object's far side.
    void setHandleReach(int axis, float reach);
    /// A knob that a bar or the window's edge would cover goes to the other side of the object, where that is clear.
    void keepHandlesInReach();
    bool withinReach(const Collider& grip) const;
    void rememberScales();
    /// Puts `panel` in place of the selected object's tools; and the reverse, with a save.
    void enterTool(Object& panel);
    void leaveTool(Object& panel, Ref<placableObject> selection);

    float startScalerPos = 0; ///< Half the distance from an object to its scale handles at rest.
    float dialTurn = 0; ///< Degrees from the object's angle to its dial's, which bring the dial's knobs into reach.
    Color normalXColor;
    bool mainValueChanged = false;  ///< The present touch has moved the slider.
    bool speedValueChanged = false; ///< The present touch has moved the point path's speed slider.

    // Undo
    void flushBounceChange();
    /// Records the selected object as it is, once in each gesture.
    void recordGesture(changeType type);
    /// False when the record leaves nothing to see, or is one act with the record before it.
    bool takeBack(const change& record);
    bool undoMove(const change& record, placableObject& placable);
    void undoRotation(const change& record, placableObject& placable);
    void undoScale(const change& record, placableObject& placable);
    void undoCreation(placableObject& placable);
    static void undoButtonLinks(const change& record, placableActionButton& button);
    void undoGroupLinks(const change& record, placableParent& group);

    // The catalog
    void slideCatalog();
    void showCatalogControls();
    Ref<placableObject> duplicate(placableObject& source);

    static constexpr Vec3 startCameraPos{0, 0, -10};
    static constexpr float startCameraSize = Camera::defaultSize;

    // Bounce count
    int prevBounce = 0;         ///< Before the pending edits.
    bool bounceChanged = false; ///< There are edits without an undo record.

    // The keyframe editor
    void makePreview(const placableObject& placable);
    /// The place one unit from `target` that lies furthest from every marker; (0, 0) when none is in the field.
    Vec2 PlacePoint(Vec2 target, int samples) const;
    /// Unless `selectAnyway`, the keyframe at which a loop begins stands for the one that closes it.
    void selectMovementPoint(int index, bool selectAnyway);
    /// The keyframe that ends the selected leg, or one `before` it. The first keyframe selects the first leg.
    MovementPointV2& arrivingKeyframe(int before = 0) const;
    Vec2 keyframePlace(int index) const;
    void SetArrowsAndPoints();
    void setAnimatePanelV2();
    void reversePath();
    bool checkForActionButton() const;
    /// Selects the keyframe under a press, and gives what that press grabs.
    Ref<Object> grabKeyframe(Ref<Object> pick, const Refs<Collider>& touched);
    /// The selected keyframe has changed with its object.
    void followKeyframe();
    void releaseKeyframe(Ref<Object> grab);

    Ref<Object> animationCopy;    ///< Plays the selected leg, or the spin, over and over.
    std::string prevMovementCode; ///< The keyframes when the editor opened.
    int loopPoint = 0;            ///< The keyframe that `loopPopUp` is about.
    float prevConstantRotation = 0;
    void showSpin();

    // The point path editor
    /// Selecting another object ends the editing, or offers to keep time with that object.
    void guardPathEditor();
    void setPointPathPartner(Ref<placableObject> partner);
    void replayPointChange(std::vector<movementPointChange>& from, std::vector<movementPointChange>& to,
                           void (placableObject::*apply)(const movementPointChange&));

    Ref<placableObject> pointPathObject;
    Ref<placableObject> synchronizationObject1; ///< The partner that `synchronizePanel` is about.

    // Button links and groups
    void openLinkPanel(Object& panel);
    /// Records what the panel's links gained and lost since it opened, and saves.
    void closeLinkPanel(Object& panel, changeType type);
    /// True when a link panel takes the press.
    bool touchLinkPanels(const Refs<Collider>& touched);
    void selectLink(Ref<placableObject> linked);
    void DisconnectParentObject(Ref<placableParent> group, Ref<placableObject> member);
    /// Joining or leaving a group may pull an object into the field: its handle follows it.
    void FixConnectionPointsParent();
    void dragGroupCenter();

    Refs<placableObject> prevConnection;       ///< The links when the panel opened.
    Refs<connectPoint> connectPoints;          ///< One on each object that the open panel may link.
    Ref<connectPoint> selectedConnectionPoint; ///< On the object whose link is on show.
    Ref<placableParent> parentDeleting;
    bool centerSelected = false;
    Vec3 prevCenterPos{0}; ///< The group's local position when the centre panel opened.
    /// Where the centre may go while the panel is open. Within the first two, in the group's axes then, every member
    /// and its path stay in the group's field; within the second two, in its parent, its own path stays in the field.
    Vec2 centerMin{0}, centerMax{0}, centerMin2{0}, centerMax2{0};

    // Synchronisation
    void touchSyncPanel(const Refs<Collider>& touched);
    /// A drag from one dot to another links them as two taps would.
    void releaseSyncPanel(Vec2 touch);
    /// False when the link is refused.
    bool SyncObjects(Ref<placableObject> follower, Ref<placableObject> partner);
    void showSyncLinks();
    /// With a `duration` it fades during its last second.
    void showSyncText(const std::string& text, float duration);
    void fadeSyncText();
    int& selectedSyncRatio() const;
    void setSyncRatio(int ratio);

    Refs<syncSelectPoint> syncSelectPoints; ///< One on each object with keyframes, while the panel is open.
    Ref<syncSelectPoint> firstSyncPoint;    ///< Waits for its partner to be tapped.
    Ref<syncSelectPoint> selectedSyncPoint; ///< Its link is the one on show.
    Ref<syncSelectPoint> syncDragStart_;    ///< The dot that the press chose first, if it did.
    float syncTextFadeOutTimer = 0;

    // Publishing
    enum class PublishState { Idle, Waiting, Posted, Failed };
    void showPublishState(int buttonIndex, PublishState state);
    void CheckCreateUGCAllowed();
    void checkDailyLimit();
    void checkIfCodeExists();
    void postLevel();
    void OnItemPostSuccess();
    void failPublishing(const std::string& message);

    int publishButtonIndex = 0;
};

} // namespace pinvale
