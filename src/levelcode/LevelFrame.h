#pragma once

#include "levelcode/FrameGeometry.h"
#include "platform/Platform.h"

namespace pinvale {

/// The child order of a level's root.
namespace levelObjectLayout {
enum Child { BallHolder, Coin, RedWallHolder, ClassicWalls, CustomWalls, Obstacles, Counter, Hints };
enum RedWallHolderChild { ExitTrigger, Barrier };
enum BarrierChild { RightHandle, LeftHandle, Laser };
} // namespace levelObjectLayout

/// The fixed parts of a level: its walls, its exit (the red wall) and its ball holder. It sits on the root of the
/// real level, the level-mode level, the editor's level, each feed slot and each miniature.
///
/// All positions are in the root's own coordinates, so that a level zooms as a whole. A wall's x scale is half its
/// length and its y scale half its thickness.
class LevelFrame : public Component {
public:
    static constexpr int spareWallIndex = 4;

    // Parts, set by the content

    /// The four sides in the order of ExitSide, then the spare piece that covers the far end of the cut side.
    std::array<Ref<Object>, 5> walls;
    Ref<Object> classicWallsHolder;
    Ref<Object> prefabWallsHolder;
    Ref<Object> trianglesHolder;
    Ref<Object> helperWallL; ///< The two pieces that stand in for the custom segment under the red wall.
    Ref<Object> helperWallR;
    Ref<Object> redWall; ///< The holder of the exit; its x scale is the exit's half-length.
    Ref<Object> laser;   ///< The barrier within it, which play shrinks to open the exit.
    Ref<Object> ballHolder;
    Ref<Object> obstacleHolder;

    Template wallPrefab;
    Color defaultMaterial; ///< Of corner triangles.
    Color defaultMaterialLightMode;

    /// The segment under the red wall is only made invisible, so that it can still be touched.
    bool editable = false;

    // State

    Refs<Object> prefabWalls; ///< The custom segments; empty on the classic frame.
    Ref<Object> selectedWall; ///< The wall under the red wall.
    Ref<Object> pomocniWall;  ///< The classic wall that serves as the spare piece.
    WallSpan uncutWall;       ///< `selectedWall` as it was before the red wall came onto it.
    int selectedWallIndex = 0;
    float redWallDistance = 0; ///< From the middle of the custom segment.
    bool redFlexiblePlaced = false;

    static WallSpan spanOf(const Object& wall);
    static void place(Object& wall, const WallSpan& span);

    bool isCustom() const { return !prefabWalls.empty(); }

    /// Makes the classic sides whole and closes the barrier.
    void resetWalls();

    /// Removes the custom segments and their corners.
    void clearOutline();
    void buildOutline(std::span<const Vec2> points);
    Ref<Object> addSegment(const WallSpan& span);
    Ref<Object> addCorner(const std::array<Vec2, 3>& triangle);
    /// Every custom segment shown whole, without the red wall's cut.
    void showWholeSegments();

    /// Shows the right kind of frame and places the ball holder and the red wall. The outline must be built.
    void applySettings(const LevelDescription& level);

    void placeExit(const ExitDescription& exit, bool onCustomFrame);
    /// Puts the red wall on a classic side and cuts that side. A side without a wall changes nothing. `redScale` is the
    /// red wall's half-length.
    void setRedlWall(Vec2 redPosition, float redScale, int side);
    /// The same on a custom segment, `redPosition` from its middle.
    void setRedlWallFlexible(float redPosition, float redScale, int segment);

    /// Cut `selectedWall` around the red wall where it now is: a classic side, or a custom segment.
    void setWalls();
    void setWallsFlexible();

    /// Gives the red wall the nearest half-length that its wall allows, and moves it as far as that takes.
    void resizeRedWall(float halfLength);
    /// Brings the red wall back onto `segment`, clear of its ends.
    void fixRedPosition(Ref<Object> segment);

private:
    void changeRedWallScale(float halfLength);
    void changeRedWallScaleFlexible(float halfLength);
    void showSegment(Object& segment, bool shown) const;
};

} // namespace pinvale
