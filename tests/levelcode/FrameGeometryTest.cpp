/*
 * Checks the outline that traceOutline makes of a list of points: a segment between neighbouring
 * points and a corner where segments meet, even in a straight line.
 */
#include "levelformat/FrameGeometry.h"

#include <gmock/gmock.h>

namespace pinvale {
namespace {

TEST(FrameGeometry, TracesSegmentsAndCorners) {
    // A point given twice in a row ends its line, and the point after it starts the next: "two
    // lines" runs (0, 0)-(1, 0), then (0, 1)-(1, 1).
    const struct {
        const char* name;
        std::vector<Vec2> points;
        std::size_t segments, corners;
    } cases[] = {
        {"straight line", {{0, 0}, {1, 0}, {2, 0}}, 2, 1},
        {"closed square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 4, 4},
        {"two lines", {{0, 0}, {1, 0}, {1, 0}, {0, 1}, {1, 1}}, 2, 0},
        {"ending on a middle point", {{0, 0}, {1, 0}, {2, 0}, {2, 0}, {1, 1}, {1, 0}}, 3, 3},
        {"breaks alone", {{1, 1}, {1, 1}, {1, 1}, {0, 0}}, 0, 0},
    };
    for (const auto& [name, points, segments, corners] : cases) {
        const Outline outline = traceOutline(points);
        EXPECT_EQ(outline.segments.size(), segments) << name;
        EXPECT_EQ(segmentCount(points), segments) << name;
        EXPECT_EQ(outline.corners.size(), corners) << name;
    }
}

TEST(FrameGeometry, CornersLieOnTheOutsideWhicheverWayTheLineTurns) {
    for (const float turn : {1.0f, -1.0f}) {
        const Vec2 points[] = {{-1, 0}, {0, 0}, {0, turn}};
        EXPECT_THAT(traceOutline(points).corners.at(0),
                    testing::ElementsAre(Vec2(0, -turn * wallHalfThickness), Vec2(0), Vec2(wallHalfThickness, 0)));
    }
}

TEST(FrameGeometry, ALineThatShuttlesBetweenTwoPointsDoesNotExplode) {
    std::vector<Vec2> points;
    // All segments meet at the same two points, so a corner for each pair would grow with the
    // square of their number.
    for (int i = 0; i < levelcode::stepCount - 1; ++i) points.emplace_back(i % 2, 0);
    EXPECT_LT(traceOutline(points).corners.size(), 10'000);
}

} // namespace
} // namespace pinvale
