#pragma once

#include "levelcode/LevelDescription.h"
#include "levelcode/MovementCurves.h"
#include "levelcode/point.h"
#include "platform/Platform.h"
#include "platform/core/Result.h"

namespace pinvale {

class LevelFrame;
class Mode2LevelMenager;
class placableObject;
struct userLevel;

/// Turns level codes into levels and the edited level into a code; it is also the editor. Its object is hidden while
/// the real level is played, and everything here may still be called.
class levelCreator : public Manager {
public:
    static inline Ref<levelCreator> instance;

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

    static std::string CompressText(std::string_view text);
    static Result<std::string> DecompressText(std::string_view compressedText);
    static std::string getCodeFromPosition(Vec2 pos);
    static Vec2 getPositionFromCode(std::string_view positionCode);

    // Movement value curves

    static float GetTimeY(float value) { return secondsOf(value); }
    static float getRotationYV2(float value) { return spinSpeedOf(value); }
    static float getRotationY(float value) { return signedSpinSpeedOf(value); }
    static float getRotationV2FromV1(float value) { return spinFraction(std::abs(signedSpinSpeedOf(value))); }

    // Builders (levelCreator_build.cpp). Each takes a raw code or a play form. One that cannot be read shows
    // `errorObject`, changes nothing else and gives false; a wrong checksum shows it too, but is built.

    static constexpr int realLevelIndex = -1;

    /// One template for each type digit: for play, for the editor and for miniatures.
    std::vector<Template> prefabs;
    std::vector<Template> creativePrefabs;
    std::vector<Template> justSpritePrefabs;

    Ref<Object> realLevel; ///< Where single codes and test plays are played.
    Ref<LevelFrame> realFrame;
    Ref<LevelFrame> levelModeFrame;                       ///< Where the levels of a sequence are played.
    std::array<std::shared_ptr<userLevel>, 3> userLevels; ///< The feeds' previous, current and next level.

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

    // The edited level (levelCreator_frame.cpp). Its walls, red wall and ball holder are those of `editorFrame`.

    Ref<Object> creativeLevel;
    Ref<LevelFrame> editorFrame;
    Ref<Object> ball; ///< Inside the editor's ball holder.

    std::vector<point> points;      ///< Line breaks included.
    Refs<placableObject> placables; ///< Those taken out, which are inactive, included.
    Ref<Object> deletedObject;      ///< Not written, although still active.
    int requestedBounces = 0;
    int side = 1; ///< Of the red wall on the classic frame.

    /// Both come from the code when a level is opened for editing; the verifying solve sets the side anew.
    ExitSide customExitSide = ExitSide::Left;
    levelcode::StepMemory stepsRead;

    /// The red wall's half-length and the ball holder's scale when the present scale gesture began.
    float startRedScale = 1;
    float startBallHolderScale = 1;

    /// The real level's classic walls and barrier, back to their start state.
    void resetWalls();
    /// The editor's classic walls, red wall and ball holder, back to their start state.
    void resetCreativeWalls();
    /// The same, with the red wall back on the right side, which stays uncut.
    void fullResetCreativeWalls();

    void changeRedWallScaleChange(float change);
    void changeBallHolederSizeChange(float change);
    /// Scales the editor's ball holder; the ball in it keeps its size.
    void setBallHolderScale(float scale);

    // The lists of code levels and of creative levels

    std::vector<std::string> levelCodes;
    int currentLevel = 0;  ///< The entry of `levelCodes` in play.
    bool autoPlay = false; ///< A solve leads on to the next entry.
    bool creator = false;  ///< The level in play is the edited one, on test.
    Ref<Object> CodeMenuPanel;
    Ref<Object> creativeMenuPanel;

    /// Marks the code level in play solved.
    void validateLevel();
    void nextLevel();
    void backToLevelCodeMenu();
    void writeAndSave(bool solved);
    void setSolvedPanelCreative();
    void activatePublishButton2();

    // Publishing. All four come from the server settings; a limit of 0 or less is none.

    bool PostingAllowed = true;
    int LevelLenghtLimit = -1; ///< Characters of a code.
    int obstaclesLimit = 100;
    int ObjectsInDP = 2; ///< How many object names go into a published level's display properties.

private:
    /// Numbers the objects that are written, and describes the edited level.
    LevelDescription describeLevel();

    /// Takes the zoom and the version of a readable code; shows `errorObject` for any other.
    std::optional<LevelDescription> parseCode(std::string_view levelCode);
    /// `parseCode`, after which the raw text is in `code` and its checksum has been tested.
    std::optional<LevelDescription> openCode(std::string_view levelCode);
    void playRealLevel();
};

} // namespace pinvale
