#pragma once

#include "levelformat/FrameGeometry.h"
#include "platform/Platform.h"

namespace pinvale {

/// The child order of a level's root.
namespace levelObjectLayout {
enum Child { BallHolder, Coin, RedWallHolder, ClassicWalls, CustomWalls, Obstacles, Counter, Hints };
enum RedWallHolderChild { ExitTrigger, Barrier };
enum CustomWallsChild { Segments, Corners };
enum BarrierChild { RightHandle, LeftHandle, Laser };
} // namespace levelObjectLayout

/// One transform of each classic wall.
using WallPoses = std::array<Vec3, 5>;

/// The fixed parts of one level: its walls, its exit (the red wall) and its ball holder, wherever they are held. The
/// level creator holds three such sets, for the real level, the level-mode level and the editor's level, and each
/// feed slot and miniature holds its own; a `LevelFrame` is made over one of them to build or change it, and writes
/// what it changes back there.
///
/// All positions are in the root's own coordinates, so that a level zooms as a whole. A wall's x scale is half its
/// length and its y scale half its thickness.
struct LevelFrame {
    static constexpr int spareWallIndex = 4;

    Ref<Object>& root;
    /// The four sides in the order of ExitSide, then the spare piece that covers the far end of the cut side.
    std::array<Ref<Object>, 5>& walls;
    Ref<Object>& classicWallsHolder;
    Ref<Object>& prefabWallsHolder;
    Ref<Object>& trianglesHolder;
    Ref<Object>& helperWallL; ///< The two pieces that stand in for the custom segment under the red wall.
    Ref<Object>& helperWallR;
    Ref<Object>& redWall; ///< The holder of the exit; its x scale is the exit's half-length.
    Ref<Object>& laser;   ///< The barrier within it, which play shrinks to open the exit.
    Ref<Object>& ballHolder;
    Ref<Object>& obstacleHolder;

    Refs<Object>& prefabWalls; ///< The custom segments; empty on the classic frame.
    Ref<Object>& selectedWall; ///< The wall under the red wall.

    /// Where the classic walls stand when the frame is whole: position, angles and scale.
    WallPoses& wallsStartPos;
    WallPoses& wallsStartRot;
    WallPoses& wallsStartScale;

    const Template& wallPrefab;
    Color defaultMaterial; ///< Of corner triangles.
    Color defaultMaterialLightMode;

    /// The segment under the red wall is only made invisible, so that it can still be touched.
    bool editable = false;

    static WallSpan spanOf(const Object& wall);
    static void place(Object& wall, const WallSpan& span);

    bool isCustom() const { return !prefabWalls.empty(); }
    /// Whether the level under `root` has a custom frame.
    static bool isCustom(const Object& root);

    /// Takes the classic walls' present transforms as their start.
    void rememberStartTransforms();
    /// Puts the classic walls back to their start and closes the barrier.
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
    bool placeOnSide(Vec2 redPosition, float redScale, int side);
    /// The same on a custom segment, `redPosition` from its middle.
    bool placeOnSegment(float redPosition, float redScale, int segment);

    /// Cut `selectedWall` around the red wall where it now is: a classic side, or a custom segment.
    void setWalls();
    void setWallsFlexible();

private:
    void showSegment(Object& segment, bool shown) const;
};

} // namespace pinvale
