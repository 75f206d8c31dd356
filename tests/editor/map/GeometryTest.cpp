/*
 * Checks the map's plain geometry without a scene: corner rounding, the spline, the point tests,
 * and the regions with their gradient bands. Each test feeds in small point lists whose results
 * can be worked out by hand. Regions store their corners as whole numbers, so the expected
 * outlines are whole even where the input is not.
 */
#include <gmock/gmock.h>

#include <vector>

#include "editor/map/CatmullRom.h"
#include "editor/map/PolygonComplex.h"
#include "editor/map/PolygonTests.h"

namespace ottra::editor::map {
namespace {

// Drops alpha and texture coordinates, so that whole outlines can be compared as points.
std::vector<Vec2> Positions(const std::vector<Vertex>& vertexes) {
    std::vector<Vec2> positions;
    for (const Vertex& vertex : vertexes) {
        positions.push_back(vertex.Pos());
    }
    return positions;
}

TEST(MapGeometryTest, CornersDropTheirFractionsTowardZero) {
    const Vertex vertex(10.9f, -10.9f);
    EXPECT_EQ(vertex.x(), 10);
    // Rounding down would give -11 here; cutting toward zero gives -10.
    EXPECT_EQ(vertex.y(), -10);
    EXPECT_EQ(vertex.Alpha(), 1);
}

TEST(MapGeometryTest, TheSplineFindsTheSegmentAndTheShareOfIt) {
    struct Case {
        std::vector<Vec2> points;
        float delta;
        int segment;
        float t;
    };
    const std::vector<Case> cases{
        {{{0, 0}, {8, 0}}, 0.25f, 0, 0.25f},
        {{{0, 0}, {8, 0}}, 1.5f, 0, 1},  // Held to the end.
        {{{0, 0}, {8, 0}}, -1, 0, 0},
        // Shares 1/3 and 2/3: the last segment counts from its start up to the nominal end.
        {{{0, 0}, {10, 0}, {30, 0}}, 0.2f, 0, 0.6f},
        {{{0, 0}, {10, 0}, {30, 0}}, 0.5f, 1, 0.25f},
        {{{0, 0}, {10, 0}, {20, 0}, {30, 0}}, 0.5f, 1, 0.5f},
        {{{0, 0}, {0, 0}, {10, 0}}, 0, 1, 0},  // An empty first segment is passed over.
    };
    for (const Case& test : cases) {
        // No case expects -1, so an output that is left unwritten shows up.
        int segment = -1;
        float t = -1;
        // A segment's share is its length over the total. With shares 1/3 and 2/3, delta 0.2 gives
        // 0.2 / (1/3) = 0.6 in segment 0, and 0.5 gives (0.5 - 1/3) / (2/3) = 0.25 in segment 1.
        CatmullRom::GetSplineData(test.points, test.delta, segment, t);
        EXPECT_EQ(segment, test.segment) << test.delta;
        EXPECT_NEAR(t, test.t, 1e-5f) << test.delta;
    }
}

TEST(MapGeometryTest, TheSplineThroughEvenlySpacedPointsOnALineStaysOnItBetweenItsEnds) {
    const std::vector<Vec2> line{{0, 0}, {10, 0}, {20, 0}, {30, 0}};
    // Delta 0.5 is the middle of the second segment, where the spline weighs the four points as
    // (-0 + 9 * 10 + 9 * 20 - 30) / 16 = 15.
    EXPECT_NEAR(CatmullRom::GetPoint(0.5f, line).x, 15, 1e-4f);
    EXPECT_FLOAT_EQ(CatmullRom::GetLinearLength(line), 30);

    const std::vector<Vec2> smooth = PolygonComplex::Smooth(line, 10);
    ASSERT_EQ(smooth.size(), 5U);  // Four steps of 7.5.
    EXPECT_EQ(smooth.front(), line.front());
    EXPECT_EQ(smooth.back(), line.back());
    EXPECT_NEAR(smooth[2].x, 15, 1e-4f);
}

TEST(MapGeometryTest, PointsAreFoundInsidePolygonsAndOnSegments) {
    const std::vector<Vec2> square{{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    EXPECT_TRUE(IsPointInPolygon::Test(square, {5, 5}));
    EXPECT_FALSE(IsPointInPolygon::Test(square, {15, 5}));
    // A point on the bottom edge counts as outside.
    EXPECT_FALSE(IsPointInPolygon::Test(square, {5, 0}));
    EXPECT_FALSE(IsPointInPolygon::Test({}, {5, 5}));

    // The tolerance lies between 0.0005, which still counts as on the line, and 0.002, which does
    // not.
    EXPECT_TRUE(PointOnLineSegment::PointOnLine2D({5, 0.0005f}, {0, 0}, {10, 0}));
    EXPECT_FALSE(PointOnLineSegment::PointOnLine2D({5, 0.002f}, {0, 0}, {10, 0}));
    // On the line's extension but past the segment's end.
    EXPECT_FALSE(PointOnLineSegment::PointOnLine2D({11, 0}, {0, 0}, {10, 0}));
    EXPECT_TRUE(PointOnLineSegment::PointOnLine2D({3, 3}, {0, 0}, {10, 10}));
    EXPECT_TRUE(PointOnLineSegment::PointOnLine2D({0, 4}, {0, 0}, {0, 10}));
}

TEST(MapGeometryTest, ARegionRunsUpItsLeftSideAndDownItsRightOne) {
    const std::vector<Vec2> left{{0, 0}, {0, 1536}};
    // The right side is given from the top down, so that appending it to the left one closes the
    // outline without crossing.
    const std::vector<Vec2> right{{600.7f, 1536}, {400, 0}};
    const PolygonComplex region(left, right, std::nullopt);
    EXPECT_THAT(Positions(region.MainPoly()),
                testing::ElementsAre(Vec2(0, 0), Vec2(0, 1536), Vec2(600, 1536), Vec2(400, 0)));
    EXPECT_FALSE(region.GradientPoly());
    EXPECT_FALSE(region.GradientCurveBottomToTop());

    float low = -1;
    float high = -1;
    region.GetMaxMinXFromPoly(low, high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 600);
    // The variable high still holds 600 from the call above, so the zeros show that an empty
    // region writes its results too.
    PolygonComplex({}, {}, 30).GetMaxMinYFromPoly(low, high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 0);
}

TEST(MapGeometryTest, TheBandLiesLeftOfTheBoundaryAndDoublesItsStraightInnerPoints) {
    const std::vector<Vec2> left{{100, 0}, {100, 500}, {100, 1000}};
    const std::vector<Vec2> right{{900, 1000}, {900, 0}};
    const PolygonComplex region(left, right, 30);
    ASSERT_TRUE(region.GradientPoly());
    EXPECT_EQ(region.GradientOffset(), 30);
    // The outer edge comes first, from the top down, then the boundary back up. Each segment is
    // shifted by 30 on its own, so the inner point (100, 500) yields (70, 500) twice.
    EXPECT_THAT(Positions(*region.GradientPoly()),
                testing::ElementsAre(Vec2(70, 1000), Vec2(70, 500), Vec2(70, 500), Vec2(70, 0), Vec2(100, 0),
                                     Vec2(100, 500), Vec2(100, 1000)));
    EXPECT_THAT(Positions(*region.GradientCurveBottomToTop()), testing::ElementsAreArray(left));
}

TEST(MapGeometryTest, ASharpTurnTowardTheBandGetsOneAveragedPoint) {
    // Going up, then a turn of 45 degrees to the left.
    const std::vector<Vec2> left{{0, 0}, {0, 100}, {-100, 200}};
    const PolygonComplex region(left, std::vector<Vec2>{{300, 200}, {300, 0}}, 30);
    ASSERT_TRUE(region.GradientPoly());
    const std::vector<Vec2> band = Positions(*region.GradientPoly());
    ASSERT_EQ(band.size(), 6U);
    // The normals are (-1, 0) and (-0.71, -0.71), and their bisector is about (-0.92, -0.38).
    // Times 30 that gives (-27.7, 88.5), cut to (-27, 88).
    EXPECT_EQ(band[1], Vec2(-27, 88));  // (0, 100) + 30 along the bisector of the two normals, truncated.

    // A turn the other way keeps both offsets.
    const std::vector<Vec2> right{{0, 0}, {0, 100}, {100, 200}};
    // Four offset points and three of the boundary make seven; the averaged bend above made six.
    EXPECT_EQ(PolygonComplex(right, std::vector<Vec2>{{300, 200}, {300, 0}}, 30).GradientPoly()->size(), 7U);
}

TEST(MapGeometryTest, ARegionWithoutTwoLeftPointsOrAnOffsetHasNoBand) {
    const std::vector<Vec2> right{{300, 200}, {300, 0}};
    // A single left point has no segment to shift, so even a given offset makes no band.
    EXPECT_FALSE(PolygonComplex(std::vector<Vec2>{{0, 0}}, right, 30).GradientPoly());
    EXPECT_FALSE(PolygonComplex(std::vector<Vec2>{{0, 0}, {0, 200}}, right, std::nullopt).GradientOffset());
}

}  // namespace
}  // namespace ottra::editor::map
