/*
 * Builds small editor scenes from markup and checks the map components in them, from the picture
 * bank and grid to curves, meshes, materials, camera panning and clouds. Most tests call
 * BuildScene first, which also runs frames, and then reach the services through the context. The
 * panning test builds only a camera, and the cloud test works on a region made by hand. Columns
 * are 2048 units wide and three tiles of 512 high, which gives most of the expected numbers.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <string>

#include "editor/map/Clouds.h"
#include "editor/map/Components.h"
#include "editor/map/DrawUtils.h"
#include "editor/map/FieldGrid.h"
#include "editor/map/Map.h"
#include "editor/map/MapEditorContext.h"
#include "editor/map/MapImageBank.h"
#include "editor/map/PolygonManager.h"
#include "engine/draw/Camera.h"
#include "support/EngineTest.h"

namespace ottra::editor::map {
namespace {

/// A builder scene in small: its context and services, with the given pictures and curves.
class MapComponentsTest : public test::EngineTest {
protected:
    MapComponentsTest() : EngineTest(RegisterComponents) {}

    // Both arguments are pasted into the markup: sprites as names parted by spaces, curves as
    // whole objects that become children of the PolygonManager's object. A test may call this
    // twice, and then reads the later builder's context.
    void BuildScene(const std::string& sprites, const std::string& curves = "") {
        Build(R"(<object name="SceneCamera" at="2048 768"><Camera size="900"/></object>)");
        Build(R"(<object name="Builder">
              <object name="Context">
                <MapEditorContext fieldGrid="@Grid" mapImageBank="@Images" polygonManager="@Curves" map="@Meshes"
                                  drawUtils="@Draw"/>
              </object>
              <object name="Draw"><DrawUtils textureMaterialSource="TestTile"/></object>
              <object name="Images"><MapImageBank sprites=")" +
              sprites + R"("/></object>
              <object name="Grid"><MapFieldGrid/></object>
              <object name="Export"/>
              <object name="Meshes"><MapEditorMap mapSourceMaterial="TestTile" exportContainer="@Export"/></object>
              <object name="Curves"><PolygonManager/>)" +
              curves + R"(</object>
              <object name="Mediator"><MapEditorMediator/></object>
            </object>)");
        RunFrames();
    }

    // Dereferences the instance unchecked, so BuildScene must have run before.
    static MapEditorContext& Context() { return *MapEditorContext::Inst(); }
    static MapImageBank& Bank() { return *Context().GetMapImageBank(); }

    static std::vector<std::string> Names(const std::vector<MapImage>& tiles) {
        std::vector<std::string> names;
        for (const MapImage& tile : tiles) {
            // A tile without a picture still gets an entry, so the list keeps one name per tile.
            names.push_back(tile.sprite ? tile.sprite->name : "none");
        }
        return names;
    }
};

// Three pictures fill a column, so SIX gives two full columns and NINE three.
constexpr const char* SIX = "MapSample_0 MapSample_1 MapSample_2 MapSample_3 MapSample_4 MapSample_5";
constexpr const char* NINE = "MapSample_0 MapSample_1 MapSample_2 MapSample_3 MapSample_4 MapSample_5 Coin Pearl Star";

TEST_F(MapComponentsTest, ColumnsPastThePicturesRepeatAllButTheFirst) {
    BuildScene(NINE);
    using testing::ElementsAre;
    // Tiles come bottom row first while pictures fill a column from the top, so the column's first
    // picture is the last name.
    EXPECT_THAT(Names(Bank().GetImagesByIndex(0)), ElementsAre("MapSample_2", "MapSample_1", "MapSample_0"));
    // Nine pictures fill columns 0 to 2. Column 3 starts again at column 1's pictures, and column
    // 4 takes those of column 2.
    EXPECT_THAT(Names(Bank().GetImagesByIndex(3)), ElementsAre("MapSample_5", "MapSample_4", "MapSample_3"));
    EXPECT_THAT(Names(Bank().GetImagesByIndex(4)), ElementsAre("Star", "Pearl", "Coin"));
    const std::vector<MapImage> second = Bank().GetImagesByIndex(1);
    // The top tile of column 1 has its centre at 1.5 * 2048 = 3072 and 2.5 * 512 = 1280.
    EXPECT_EQ(second[2].rect.X(), 3072);
    EXPECT_EQ(second[2].rect.Y(), 1280);
    EXPECT_EQ(MapImageBank::GetRectByIndex(1).Height(), 1536);
}

TEST_F(MapComponentsTest, ColumnsLeftOfTheFieldHaveNoTiles) {
    BuildScene(SIX);
    // The quotient is cut toward zero, so -2047 / 2048 still gives column 0, and the index turns
    // negative only a full column left of the field.
    EXPECT_EQ(MapImageBank::XToIndex(-2047), 0);
    EXPECT_EQ(MapImageBank::XToIndex(-2048), -1);
    EXPECT_EQ(Bank().GetImagesByXRange(-5000, 2100).size(), 6U);  // Columns 0 and 1 only.
    // The ends give the indexes -4 and -2, so the whole range lies left of column 0.
    EXPECT_TRUE(Bank().GetImagesByXRange(-9000, -4100).empty());
}

TEST_F(MapComponentsTest, TheGridShowsColumnsUpToTheFirstPastTheRightmostPoint) {
    BuildScene(SIX);
    FieldGrid& grid = *Context().GetFieldGrid();
    // The count is the point's column index plus one: 5000 lies in column 2, so three are shown.
    // 204800 would give 101 and is held to 100. The first pair spells out its type so that the
    // braced ones after it can take it.
    for (const auto& [maxRightX, columns] : {std::pair(0.0f, 1), {2048, 2}, {5000, 3}, {204800, 100}, {1e9f, 100}}) {
        grid.SetMaxRightX(maxRightX);
        EXPECT_EQ(grid.ShownColumns(), columns) << maxRightX;
    }
    EXPECT_EQ(grid.LeftTop(), Vec2(0, 1536));
}

TEST_F(MapComponentsTest, CurvesMakeRegionsFromTheFieldsLeftEdgeRightwards) {
    BuildScene(SIX);
    EXPECT_TRUE(Context().GetPolygonManager()->GetAllPolygons().empty());
    EXPECT_EQ(Context().GetPolygonManager()->MaxRightPointX(), 0);

    // The second curve is listed from the top down; it bounds its region all the same.
    BuildScene(SIX,
               R"(<object><Polygon/><object at="700 0"><Point/></object><object at="800 1536"><Point/></object></object>
                      <object><Polygon/><object at="1900 1536"><Point/></object><object at="1700 0"><Point/></object></object>)");
    const auto regions = Context().GetPolygonManager()->GetAllPolygons();
    ASSERT_EQ(regions.size(), 2U);
    // The first region starts at the field's edge and has no curve on its left, so it gets no
    // gradient band. The second has the first curve there, and so carries an offset.
    EXPECT_FALSE(regions[0]->GradientPoly());
    std::vector<std::pair<int, int>> corners;
    for (const Vertex& vertex : regions[1]->MainPoly()) {
        corners.emplace_back(vertex.x(), vertex.y());
    }
    EXPECT_THAT(corners, testing::ElementsAre(std::pair(700, 0), std::pair(800, 1536), std::pair(1900, 1536),
                                              std::pair(1700, 0)));
    ASSERT_TRUE(regions[1]->GradientOffset());
    RunFrames();
    // The test never calls SetMaxRightX itself. After the frames the grid must hold 1900, the x of
    // the curves' rightmost point.
    EXPECT_EQ(Context().GetFieldGrid()->MaxRightX(), 1900);
}

TEST_F(MapComponentsTest, TilesWithoutPicturesAreOutlinedButNeverTextured) {
    BuildScene(
        "MapSample_0 MapSample_1 MapSample_2 MapSample_3 MapSample_4",
        R"(<object><Polygon/><object at="2500 0"><Point/></object><object at="2600 1536"><Point/></object></object>)");
    // Five pictures do not fill two columns of three, and then even column 0 goes without, though
    // its own three are listed.
    EXPECT_THAT(Names(Bank().GetImagesByIndex(0)), testing::Each(std::string("none")));
    Map& map = *Context().GetMap();
    map.Rebuild();
    // One curve bounds one region, from the field's left edge to the curve, and each region has
    // its own builder.
    ASSERT_EQ(map.DebugMeshBuilders().size(), 1U);
    MeshBuilder& builder = map.DebugMeshBuilders()[0];
    builder.SetDebugIsShowImagedTriangles(true);
    builder.SetDebugIsShowSrcImages(true);
    // The region spans two columns of three tiles, so index 1000 lies far past its patches, and
    // drawing has to cope with that.
    builder.SetDebugIndex(1000);
    RunFrames(2);  // Drawn for the view camera, and no fault.

    EXPECT_EQ(Context().GetDrawUtils()->GetTextureMaterial(nullptr), nullptr);
    map.RebuildMeshes();
    const Ref<SceneObject> patch = SceneObject::Find("Export")->FindChild("Chapter_0/mesh_0");
    ASSERT_TRUE(patch);
    // The patch is exported even without a picture. Its material stays empty, in line with the
    // null that GetTextureMaterial gives for a null sprite.
    EXPECT_FALSE(patch->GetComponent<Drawable>()->SharedMaterial());
}

TEST_F(MapComponentsTest, ATextureMaterialIsMadeOncePerPicture) {
    BuildScene(SIX);
    DrawUtils& draw = *Context().GetDrawUtils();
    const SpritePtr tile = Bank().GetSpriteByIndex(0);
    const MaterialPtr first = draw.GetTextureMaterial(tile);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->texture, tile);
    // Asking again for the same sprite must return the very same material, not an equal copy.
    EXPECT_EQ(draw.GetTextureMaterial(tile), first);
    EXPECT_NE(draw.GetTextureMaterial(Bank().GetSpriteByIndex(1)), first);
}

TEST_F(MapComponentsTest, TheMiddleButtonPansByTheViewsHeightForAFullDrag) {
    Build(R"(<object name="SceneCamera" at="1000 500"><Camera size="600"/><MapCameraController/></object>)");
    RunFrames();
    Camera& camera = *SceneObject::Find("SceneCamera")->GetComponent<Camera>();
    // Puts the pointer at the press position first, so that the drag is measured from a known
    // place.
    MoveMouse({640, 360});
    Send(
        platform::MouseButtonChanged{.position = {640, 360}, .button = platform::eMouseButton::MIDDLE, .isDown = true});
    MoveMouse({960, 540});  // A quarter of the window each way.
    // A size of 600 is half the view's height, so a quarter of a drag moves 1200 / 4 = 300. The
    // width uses the same 1200, whatever the window's shape, and the camera moves against the
    // drag.
    EXPECT_EQ(camera.GetTransform().Position(), Vec2(1000 - 300, 500 - 300));
    Send(platform::MouseButtonChanged{
        .position = {960, 540}, .button = platform::eMouseButton::MIDDLE, .isDown = false});
    // With the button up, a further move must leave the camera where the drag ended.
    MoveMouse({100, 100});
    EXPECT_EQ(camera.GetTransform().Position(), Vec2(700, 200));
}

TEST_F(MapComponentsTest, EachCloudIsOneTintedQuadNearAPointOfTheGrid) {
    const auto region = std::make_shared<PolygonComplex>(std::vector<Vec2>{{-100, 0}, {-100, 1000}},
                                                         std::vector<Vec2>{{1500, 1000}, {1500, 0}}, std::nullopt);
    const Clouds clouds(region);
    const auto sprites = CloudSprite::AtlasSprites();
    Mesh mesh;
    // The offset of 10 shifts the finished vertices, so it is taken off again below before the
    // centres are compared with the grid.
    clouds.GenerateClouds(mesh, sprites, {10, 0});
    ASSERT_FALSE(mesh.vertices.empty());
    ASSERT_EQ(mesh.vertices.size() % 4, 0U);
    ASSERT_EQ(mesh.indices.size(), mesh.vertices.size() / 4 * 6);
    for (std::size_t first = 0; first < mesh.vertices.size(); first += 4) {
        // The first and fourth vertices are opposite corners of a quad, which gives its size and
        // centre.
        const ottra::Vertex& low = mesh.vertices[first];
        const ottra::Vertex& high = mesh.vertices[first + 3];
        EXPECT_NEAR(high.position.x - low.position.x, 512, 1e-3f);
        EXPECT_NEAR(high.position.y - low.position.y, 256, 1e-3f);
        const Vec2 centre = (low.position + high.position) * 0.5f - Vec2(10, 0);
        // The remainder is the signed distance to the nearest multiple of 175: 190 gives 15 and
        // 165 gives -10. A cloud may thus lie up to 20 units off its grid point on either side.
        EXPECT_LE(std::abs(std::remainder(centre.x, 175.0f)), 20) << centre.x;
        EXPECT_LE(std::abs(std::remainder(centre.y, 175.0f)), 20) << centre.y;
        // The point half the picture's width left of the centre lies in the region.
        EXPECT_GT(centre.x - 142, -100) << centre.x;
        for (std::size_t corner = 1; corner < 4; ++corner) {
            EXPECT_EQ(mesh.vertices[first + corner].color.r, low.color.r);
            EXPECT_EQ(mesh.vertices[first + corner].color.a, low.color.a);
        }
        const auto f = static_cast<std::uint32_t>(first);
        // Four vertices go with six indices, so the quad that starts at vertex 8 has its indices
        // from 12 on. Its two triangles share the edge between the second and third corners.
        EXPECT_THAT(std::vector(mesh.indices.begin() + first / 4 * 6, mesh.indices.begin() + first / 4 * 6 + 6),
                    testing::ElementsAre(f, f + 1, f + 2, f + 1, f + 2, f + 3));
    }

    // The mesh still holds the clouds from above, so this also checks that generating replaces the
    // old content, even when the region is empty.
    Clouds(std::make_shared<PolygonComplex>(std::vector<Vec2>{}, std::vector<Vec2>{}, std::nullopt))
        .GenerateClouds(mesh, sprites, {});
    EXPECT_TRUE(mesh.vertices.empty());
}

}  // namespace
}  // namespace ottra::editor::map
