/*
 * Checks that the path tool turns a row of guide objects into evenly spread points. The fixture
 * builds a scene from text, runs the tool, lets frames pass and reads the children of Points back
 * as name and position pairs. The test compares those pairs for several point counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/Components.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "map/MapPath.h"
#include "support/EngineTest.h"

namespace ottra::map {
namespace {

class MapPathTest : public ottra::test::EngineTest {
protected:
    MapPathTest() : EngineTest(app::RegisterComponents) {}

    /// Name and position of each generated point, after the old ones have gone.
    std::vector<std::pair<std::string, Vec2>> Generated(int pointCount) {
        SceneObject& root = Build(R"(<object name="Path"><MapPath pointCount=")" + std::to_string(pointCount) +
                                  R"(" pointsRoot="@Points" pointsParent="@Guides"/>
                 <object name="Guides" at="1000 0">
                   <object at="0 10"/><object at="90 20"/><object at="210 30"/><object at="300 40"/><object at="400 50"/>
                 </object>
                 <object name="Points"/>
               </object>)");
        MapPath& path = *root.GetComponent<MapPath>();
        path.GeneratePath();
        path.GeneratePath();  // A second run replaces the first.
        // Points of the first run go away only as frames pass, so reading the children sooner
        // could list both sets.
        RunFrames();
        std::vector<std::pair<std::string, Vec2>> points;
        for (const SceneObject& point : root.FindChild("Points")->Children()) {
            points.emplace_back(point.Name(), point.GetTransform().Position());
        }
        if (pointCount == 4) {  // The path reads the points it made.
            // 1150 lies halfway between the points at 1090 and 1210, so the height is halfway
            // between 20 and 30.
            EXPECT_FLOAT_EQ(path.GetInterpolatedPoint({1150, 0}).y, 25);
        }
        return points;
    }
};

TEST_F(MapPathTest, TheToolPutsAPointAtTheGuideNearestToEachEvenStepAndReplacesThePointsBefore) {
    using Points = std::vector<std::pair<std::string, Vec2>>;
    // Four steps over a width of 400 fall at 0, 100, 200, 300 and 400. The nearest guides stand at
    // 0, 90, 210, 300 and 400, and Guides itself adds 1000. A count of 4 thus gives five points.
    EXPECT_EQ(Generated(4), (Points{{"point_0", {1000, 10}},
                                    {"point_1", {1090, 20}},
                                    {"point_2", {1210, 30}},
                                    {"point_3", {1300, 40}},
                                    {"point_4", {1400, 50}}}));
    EXPECT_EQ(Generated(2), (Points{{"point_0", {1000, 10}}, {"point_1", {1210, 30}}, {"point_2", {1400, 50}}}));
    EXPECT_TRUE(Generated(-1).empty());
}

}  // namespace
}  // namespace ottra::map
