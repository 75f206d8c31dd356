/*
 * Opens the map builder's own scene and works it by keys, mouse and wheel, as a user would. The
 * tests read the outcome from the status label, from exported objects found by name, from the
 * camera and from pixels of a screenshot. Regions have to be built with R before there are meshes
 * to compare, and a path has to be chosen with T before Return lays points on it. A second fixture
 * opens the same scene in windows of different shapes to check how the field is framed.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/Components.h"
#include "base/Numbers.h"
#include "editor/map/ChapterPaths.h"
#include "editor/map/CloudsGenerator.h"
#include "editor/map/Components.h"
#include "editor/map/FieldGrid.h"
#include "editor/map/Map.h"
#include "editor/map/MapEditorContext.h"
#include "editor/map/Point.h"
#include "editor/map/Polygon.h"
#include "editor/map/PolygonManager.h"
#include "engine/draw/Camera.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Bitmap.h"
#include "engine/text/Label.h"
#include "support/EngineTest.h"

namespace ottra::editor::map {
namespace {

// The unqualified call finds this namespace's own function and the qualified one the app's; the
// scene uses components of both.
void RegisterAll(ComponentRegistry& registry) {
    app::RegisterComponents(registry);
    RegisterComponents(registry);
}

/// The builder's own scene, with its sample tiles, curves and clouds.
class BuilderSceneTest : public test::EngineTest {
protected:
    BuilderSceneTest() : EngineTest(RegisterAll) {
        // In the editor the start-up brings these, and they outlive its scenes.
        _engine.Scenes().KeepAcrossLoads(Instantiate("kit/UiServices"));
        LoadScene("MapBuilder");
        RunFrames(2);
    }

    // These look their object up anew on each call, so nothing is held from one scene to the next.
    static MapEditorContext& Context() { return *MapEditorContext::Inst(); }
    static Map& Meshes() { return *Context().GetMap(); }
    static Camera& View() { return *SceneObject::Find("SceneCamera")->GetComponent<Camera>(); }
    // Returns a copy, so a text read earlier stays as it was when the label changes.
    static std::string Status() { return std::string(SceneObject::Find("Status")->GetComponent<Label>()->Text()); }

    // Saves a picture such as mapbuilder-start-1280x720.png in a shots folder beside the built
    // data. Only the saving is checked; the picture is there to be looked at. The window keeps the
    // new size afterwards.
    void Shot(const std::string& name, int width, int height) {
        Resize(width, height);
        RunSeconds(1);  // The large tiles load on their own thread.
        const auto folder = _platform.builtData.parent_path() / "shots";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(_engine.GetRenderer().Screenshot().SavePng(
            folder / fmt::format("mapbuilder-{}-{}x{}.png", name, width, height)));
    }
};

TEST_F(BuilderSceneTest, TheKeysBuildPatchesMeshesAndClouds) {
    EXPECT_EQ(Status(), "Press R to build the regions");
    PressKey("R");
    ASSERT_EQ(Meshes().DebugMeshBuilders().size(), 4U);
    EXPECT_THAT(Status(), testing::StartsWith("4 regions,"));

    PressKey("E");
    // Lets a frame pass before the exported objects are looked up.
    RunFrames();
    const Ref<SceneObject> firstPatch = SceneObject::Find("MeshExport")->FindChild("Chapter_0/mesh_0");
    ASSERT_TRUE(firstPatch);
    // An object of the right name is not enough: its mesh must have triangles.
    EXPECT_FALSE(firstPatch->GetComponent<MeshRenderer>()->GetMesh().indices.empty());

    PressKey("C");
    RunFrames();
    const Ref<SceneObject> cloud = SceneObject::Find("CloudExport")->FindChild("Chapter_3/mesh");
    ASSERT_TRUE(cloud);
    EXPECT_EQ(Layers::Name(cloud->Layer()), "clouds");
}

TEST_F(BuilderSceneTest, TheFieldGridReachesPastTheRightmostPoint) {
    EXPECT_EQ(Context().GetFieldGrid()->MaxRightX(), 3980);
    // A column is 2048 wide, so the rightmost point at 3980 lies in the second one, which ends at
    // 4096.
    EXPECT_EQ(Context().GetFieldGrid()->ShownColumns(), 2);
}

TEST_F(BuilderSceneTest, TheWheelZoomsWithinItsLimits) {
    const float before = View().OrthographicSize();
    Send(platform::WheelTurned{1});
    RunFrames();
    EXPECT_FLOAT_EQ(View().OrthographicSize(), before - 100);
    // Forty notches of 100 would take 4000 off the size, so the zoom must stop at its lower limit
    // of 512.
    for (int notch = 0; notch < 40; ++notch) {
        Send(platform::WheelTurned{1});
    }
    RunFrames();
    EXPECT_FLOAT_EQ(View().OrthographicSize(), 512);
}

TEST_F(BuilderSceneTest, DraggingAPointMovesItAndRebuildsTheRegions) {
    // The regions are built before the drag, so a changed outline shows that moving a point
    // rebuilds them.
    PressKey("R");
    Point& point = *SceneObject::Find("Spit")->GetComponentInChildren<Point>();
    const Vec2 from = View().WorldToScreen(point.Pos());
    Press(from);
    MoveMouse(from + Vec2(40, 0));
    Release(from + Vec2(40, 0));
    // The point starts at 3820. The view is twice its orthographic size high and fills 720 pixels,
    // so at a size of 720, 40 pixels would be 40 * 1440 / 720 = 80 units.
    EXPECT_NEAR(point.X(), 3820 + 40 * View().OrthographicSize() * 2 / 720, 1);
    const std::vector<Vertex>& outline = Meshes().Poligons().back().Polygons->MainPoly();
    // Outline corners are whole numbers, so the point's position is cut off to an integer before
    // the comparison.
    EXPECT_EQ(outline.back().x(), TruncateToInt(point.X()));  // The curve's foot closes the region.
}

TEST_F(BuilderSceneTest, TheChaptersPathIsChosenByKeyLaidOnItsGuidesAndJoinedWhileChosen) {
    const SceneObject& points = *SceneObject::Find("Chapter_1")->FindChild("Points");
    PressKey("Return");
    EXPECT_TRUE(points.Children().empty()) << "Nothing is laid while no path is chosen";

    PressKey("T");
    PressKey("Return");
    std::vector<Vec2> laid;
    for (const SceneObject& point : points.Children()) {
        laid.push_back(point.GetTransform().Position());
    }
    // Eight steps from the first guide to the last, each taking the guide nearest to it.
    EXPECT_EQ(laid, (std::vector<Vec2>{{120, 700},
                                       {480, 760},
                                       {1180, 800},
                                       {1560, 720},
                                       {1900, 660},
                                       {2640, 790},
                                       {3000, 850},
                                       {3380, 800},
                                       {3960, 720}}));
    EXPECT_THAT(Status(), testing::EndsWith("path Chapter_1, 9 points"));

    // Half-way along the fourth leg, close up: the line's colour while chosen, and none once the choice has gone on.
    const Vec2 between = (laid[3] + laid[4]) * 0.5f;
    // Zooms in on the middle of the leg from (1560, 720) to (1900, 660), which is (1730, 690), so
    // the line covers the pixel that is read.
    View().SetOrthographicSize(512);
    View().GetTransform().SetPosition(between);
    const auto pixel = [this, between] {
        // The picture must be drawn after the latest key press, or it would still show the earlier
        // choice.
        RunFrames();
        const Bitmap shot = _engine.GetRenderer().Screenshot();
        const Vec2 at = View().WorldToScreen(between);
        // Screen heights count from the bottom and bitmap rows from the top, so the row is turned
        // over: in a picture 720 high, height 360 is row 359.
        const std::uint8_t* rgb = shot.At(TruncateToInt(at.x), shot.height - 1 - TruncateToInt(at.y));
        return Color(rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1);
    };
    const Color chosen = pixel();
    EXPECT_NEAR(chosen.r, ChapterPaths::LINE_COLOR.r, 0.1f);
    EXPECT_NEAR(chosen.g, ChapterPaths::LINE_COLOR.g, 0.1f);
    EXPECT_NEAR(chosen.b, ChapterPaths::LINE_COLOR.b, 0.1f);
    PressKey("T");  // The sample has one path, so the next choice is none.
    const Color unchosen = pixel();
    // Compared with the earlier pixel and not with a fixed colour, so the test need not know what
    // lies under the line.
    EXPECT_GT(std::abs(unchosen.g - chosen.g) + std::abs(unchosen.b - chosen.b), 0.2f);
}

/// The builder's scene opened in a window of the given size.
class BuilderOpeningTest : public test::EngineTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    // Options has to be static, because it is called for the base class's argument before the
    // fixture exists.
    BuilderOpeningTest() : EngineTest(RegisterAll, Options(GetParam())) {
        _engine.Scenes().KeepAcrossLoads(Instantiate("kit/UiServices"));
        LoadScene("MapBuilder");
        RunFrames(2);
    }

    static platform::PlatformOptions Options(std::pair<int, int> size) {
        platform::PlatformOptions options;
        options.window = {.width = size.first, .height = size.second};
        return options;
    }
};

TEST_P(BuilderOpeningTest, TheWholeFieldShowsBesideTheKeys) {
    const auto [width, height] = GetParam();
    const Camera& view = *SceneObject::Find("SceneCamera")->GetComponent<Camera>();
    const SceneObject& keys = *SceneObject::Find("Keys");
    // The key list and the field belong to different cameras. Each is turned into window pixels by
    // its own, and only then can their edges be compared.
    const float keysRight =
        Camera::ForLayer(keys.Layer())->WorldToScreenMatrix().Bounds(keys.GetTransform().WorldBounds()).max.x;
    // The sample's curves reach into the second column, so the field is two columns wide.
    const ottra::Rect field = view.WorldToScreenMatrix().Bounds({{0, 0}, {4096, 1536}});
    EXPECT_GT(field.min.x, keysRight);
    EXPECT_LT(field.max.x, static_cast<float>(width));
    EXPECT_GT(field.min.y, 0);
    EXPECT_LT(field.max.y, static_cast<float>(height));
    // Framed, not lost in the middle: it spans most of the room on one axis.
    EXPECT_GT(std::max(field.Width() / (static_cast<float>(width) - keysRight), field.Height() / height), 0.8f);
}

// The shapes run from 4:3 through 16:9 to about 2.37:1, so the field has to fit both when height
// is scarce and when width is.
INSTANTIATE_TEST_SUITE_P(WindowShapes, BuilderOpeningTest,
                         testing::Values(std::pair(1280, 720), std::pair(1600, 1200), std::pair(2560, 1080)));

TEST_F(BuilderSceneTest, LooksTidy) {
    Shot("start", 1280, 720);
    PressKey("H");
    Shot("no-list", 1280, 720);
    // Find does not return a hidden object, so an empty result means the list is off. H is pressed
    // again below to bring it back for the later pictures.
    EXPECT_FALSE(SceneObject::Find("Keys"));
    PressKey("H");
    PressKey("R");
    Shot("patches", 1280, 720);
    PressKey("C");
    Shot("clouds", 1920, 1080);

    PressKey("L");  // Hides the clouds again.
    PressKey("6");
    PressKey("2");
    PressKey("3");
    PressKey("5");
    PressKey("Right");
    PressKey("Right");
    Send(platform::WheelTurned{3});
    Shot("one-patch", 2560, 1440);

    // Turns the wheel back by the same number of notches, so the path is pictured from the wider
    // view again.
    Send(platform::WheelTurned{-3});
    PressKey("T");
    PressKey("Return");
    Shot("path", 1280, 720);
}

}  // namespace
}  // namespace ottra::editor::map
