#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "editor/map/MeshBuilder.h"

namespace ottra::editor::map {
namespace {

constexpr float TILE_WIDTH = 2048;
constexpr float TILE_HEIGHT = 512;

/// The tiles of the first columns, bottom row first, as the bank lays them out.
std::vector<MapImage> Tiles(int columns) {
    std::vector<MapImage> tiles;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < 3; ++row) {
            tiles.push_back(
                {Rect((column + 0.5f) * TILE_WIDTH, (row + 0.5f) * TILE_HEIGHT, TILE_WIDTH, TILE_HEIGHT), nullptr});
        }
    }
    return tiles;
}

std::shared_ptr<const PolygonComplex> Region(std::vector<Vec2> left, std::vector<Vec2> right,
                                             std::optional<float> offset = std::nullopt) {
    return std::make_shared<PolygonComplex>(left, right, offset);
}

double SignedArea(const std::vector<Vec2>& outline) {
    double twice = 0;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        twice += static_cast<double>(outline[j].x) * outline[i].y - static_cast<double>(outline[i].x) * outline[j].y;
    }
    return twice / 2;
}

/// The outline cut to a rectangle one edge at a time. It keeps degenerate slivers where the outline leaves the
/// rectangle and comes back, which add no area, so the area of what it gives is that of the intersection.
std::vector<Vec2> CutToRect(std::vector<Vec2> outline, const Rect& rect) {
    const float left = rect.X() - rect.Width() / 2;
    const float right = rect.X() + rect.Width() / 2;
    const float bottom = rect.Y() - rect.Height() / 2;
    const float top = rect.Y() + rect.Height() / 2;
    const auto cut = [&outline](auto inside, auto crossing) {
        std::vector<Vec2> kept;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2 from = outline[(i + outline.size() - 1) % outline.size()];
            const Vec2 to = outline[i];
            if (inside(to)) {
                if (!inside(from)) {
                    kept.push_back(crossing(from, to));
                }
                kept.push_back(to);
            } else if (inside(from)) {
                kept.push_back(crossing(from, to));
            }
        }
        outline = kept;
    };
    const auto atX = [](float x) {
        return [x](Vec2 a, Vec2 b) { return Vec2(x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)); };
    };
    const auto atY = [](float y) {
        return [y](Vec2 a, Vec2 b) { return Vec2(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y); };
    };
    cut([left](Vec2 p) { return p.x >= left; }, atX(left));
    cut([right](Vec2 p) { return p.x <= right; }, atX(right));
    cut([bottom](Vec2 p) { return p.y >= bottom; }, atY(bottom));
    cut([top](Vec2 p) { return p.y <= top; }, atY(top));
    return outline;
}

bool InsideByWinding(const std::vector<Vec2>& outline, Vec2 p) {
    int winding = 0;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vec2 a = outline[j];
        const Vec2 b = outline[i];
        const float side = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
        if (a.y <= p.y && b.y > p.y && side > 0) {
            ++winding;
        } else if (a.y > p.y && b.y <= p.y && side < 0) {
            --winding;
        }
    }
    return winding != 0;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    const auto side = [p](Vec2 from, Vec2 to) {
        return (to.x - from.x) * (p.y - from.y) - (p.x - from.x) * (to.y - from.y);
    };
    const float ab = side(a, b);
    const float bc = side(b, c);
    const float ca = side(c, a);
    return (ab > 0 && bc > 0 && ca > 0) || (ab < 0 && bc < 0 && ca < 0);
}

float DistanceToOutline(const std::vector<Vec2>& outline, Vec2 p) {
    float nearest = INFINITY;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vec2 d = outline[i] - outline[j];
        const float t = std::clamp(Dot(p - outline[j], d) / std::max(Dot(d, d), 1e-6f), 0.0f, 1.0f);
        nearest = std::min(nearest, Distance(p, outline[j] + t * d));
    }
    return nearest;
}

float Perimeter(const std::vector<Vec2>& outline) {
    float length = 0;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        length += Distance(outline[i], outline[j]);
    }
    return length;
}

std::vector<Vec2> Outline(const PolygonComplex& region) {
    std::vector<Vec2> outline;
    for (const Vertex& vertex : region.MainPoly()) {
        outline.push_back(vertex.Pos());
    }
    return outline;
}

bool SameTile(const MapImage& a, const MapImage& b) {
    return a.rect.X() == b.rect.X() && a.rect.Y() == b.rect.Y();
}

/// Checks that each patch's triangles cover it exactly (their areas add up to the patch's), and that the patches of a
/// tile cover what the region has in it: the areas agree but for the rounding of the corners to whole units, where the
/// outline crosses the tile's edges, and sample points inside the region lie in one triangle, those outside in none.
void ExpectExactCover(const PolygonComplex& region, const std::vector<MapImage>& tiles, const MeshBuilder& builder) {
    const std::vector<Vec2> outline = Outline(region);
    const double rounding = 0.75 * Perimeter(outline);  // A corner moves less than 0.71 units.
    double total = 0;
    for (const MapImage& tile : tiles) {
        double area = 0;
        std::vector<std::array<Vec2, 3>> triangles;
        for (const MapMesh& patch : builder.Meshes()) {
            if (!SameTile(patch.GetMapImage(), tile)) {
                continue;
            }
            ASSERT_EQ(patch.Indexes().size() % 3, 0U);
            double patchArea = 0;
            for (std::size_t i = 0; i < patch.Indexes().size(); i += 3) {
                const std::array<Vec2, 3> corners{patch.Vertexes()[patch.Indexes()[i]].Pos(),
                                                  patch.Vertexes()[patch.Indexes()[i + 1]].Pos(),
                                                  patch.Vertexes()[patch.Indexes()[i + 2]].Pos()};
                patchArea += std::abs(SignedArea({corners.begin(), corners.end()}));
                triangles.push_back(corners);
            }
            std::vector<Vec2> patchOutline;
            for (const Vertex& vertex : patch.Vertexes()) {
                patchOutline.push_back(vertex.Pos());
            }
            EXPECT_DOUBLE_EQ(patchArea, std::abs(SignedArea(patchOutline)));
            area += patchArea;
        }
        EXPECT_NEAR(area, std::abs(SignedArea(CutToRect(outline, tile.rect))), rounding)
            << "tile at " << tile.rect.X() << " " << tile.rect.Y();
        total += area;

        const float left = tile.rect.X() - tile.rect.Width() / 2;
        const float bottom = tile.rect.Y() - tile.rect.Height() / 2;
        for (float x = left + 7.31f; x < left + tile.rect.Width(); x += 37) {
            for (float y = bottom + 5.17f; y < bottom + tile.rect.Height(); y += 29) {
                if (DistanceToOutline(outline, {x, y}) < 1) {
                    continue;
                }
                int covering = 0;
                for (const auto& t : triangles) {
                    covering += InTriangle({x, y}, t[0], t[1], t[2]) ? 1 : 0;
                }
                ASSERT_EQ(covering, InsideByWinding(outline, {x, y}) ? 1 : 0) << x << " " << y;
            }
        }
    }
    EXPECT_NEAR(total, std::abs(SignedArea(outline)), rounding);
}

TEST(MapMeshBuilderTest, AConcaveRegionAcrossTileBordersIsCoveredExactly) {
    // The outline folds back on itself twice and crosses both row borders and the border of the columns.
    const auto region =
        Region({{0, 0}, {0, 1536}}, {{2200, 1536}, {1760, 1080}, {2500, 900}, {2400, 640}, {1480, 380}, {1700, 0}});
    const std::vector<MapImage> tiles = Tiles(2);
    const MeshBuilder builder(region, tiles);
    EXPECT_EQ(builder.DebugMaxIndex(), 5);  // The right column's bottom tile misses the region.
    ExpectExactCover(*region, tiles, builder);
}

TEST(MapMeshBuilderTest, ATileThatCutsTheRegionInTwoGivesTwoPatches) {
    // A U whose arms reach up into the middle row, and whose bottom lies in the lowest row.
    const auto region = Region({{100, 1000}, {100, 100}, {1900, 100}, {1900, 1000}},
                               {{1500, 1000}, {1500, 300}, {500, 300}, {500, 1000}});
    const std::vector<MapImage> tiles = Tiles(1);
    const MeshBuilder builder(region, tiles);
    int inMiddleRow = 0;
    for (const MapMesh& patch : builder.Meshes()) {
        inMiddleRow += SameTile(patch.GetMapImage(), tiles[1]) ? 1 : 0;
    }
    EXPECT_EQ(inMiddleRow, 2);
    EXPECT_EQ(builder.DebugMaxIndex(), 3);  // The top row misses the region and gives nothing.
    ExpectExactCover(*region, tiles, builder);
}

TEST(MapMeshBuilderTest, AnOutlineThatTouchesItselfIsCoveredAsTwoPatches) {
    // Two triangles that meet at one corner: a curve dragged onto its neighbour makes such regions.
    const auto region = Region({{0, 0}, {0, 400}, {500, 200}}, {{1000, 400}, {1000, 0}, {500, 200}});
    const std::vector<MapImage> tiles = Tiles(1);
    const MeshBuilder builder(region, tiles);
    EXPECT_EQ(builder.DebugMaxIndex(), 2);
    ExpectExactCover(*region, tiles, builder);
}

TEST(MapMeshBuilderTest, TextureCoordinatesAreRelativeToTheTile) {
    const auto inside = Region({{512, 100}, {512, 356}}, {{1536, 356}, {1536, 100}});
    const MeshBuilder one(inside, Tiles(1));
    ASSERT_EQ(one.DebugMaxIndex(), 1);
    for (const Vertex& vertex : one.Meshes()[0].Vertexes()) {
        EXPECT_EQ(vertex.UV(), Vec2(vertex.x() / TILE_WIDTH, vertex.y() / TILE_HEIGHT));
    }
    EXPECT_EQ(one.Meshes()[0].CalcCentre(), Vec2(1024, 228));

    const auto acrossRows = Region({{100, 300}, {100, 700}}, {{900, 700}, {900, 300}});
    const std::vector<MapImage> tiles = Tiles(1);
    const MeshBuilder two(acrossRows, tiles);
    ASSERT_EQ(two.DebugMaxIndex(), 2);
    for (const MapMesh& patch : two.Meshes()) {
        const bool isLower = SameTile(patch.GetMapImage(), tiles[0]);
        for (const Vertex& vertex : patch.Vertexes()) {
            if (vertex.y() == 512) {
                EXPECT_FLOAT_EQ(vertex.UV().y, isLower ? 1 : 0);
            }
        }
    }
}

TEST(MapMeshBuilderTest, TheBandFadesWithDistanceFromTheLeftBoundary) {
    // The boundary runs up 15 units right of the column border, so the band's cut along it lies halfway.
    const auto region = Region({{2063, 0}, {2063, 512}}, {{2600, 512}, {2600, 0}}, 30);
    const std::vector<MapImage> tiles{Tiles(2)[0], Tiles(2)[3]};
    const MeshBuilder builder(region, tiles);
    std::vector<std::pair<int, float>> alphaByX;
    for (const MapMesh& patch : builder.Meshes()) {
        for (const Vertex& vertex : patch.Vertexes()) {
            if (vertex.x() < 2063) {
                alphaByX.emplace_back(vertex.x(), vertex.Alpha());
            }
        }
    }
    EXPECT_THAT(alphaByX,
                testing::UnorderedElementsAre(std::pair(2033, 0.0f), std::pair(2033, 0.0f), std::pair(2048, 0.5f),
                                              std::pair(2048, 0.5f), std::pair(2048, 0.5f), std::pair(2048, 0.5f)));
    for (const MapMesh& patch : builder.Meshes()) {
        for (const Vertex& vertex : patch.Vertexes()) {
            if (vertex.x() >= 2063) {
                EXPECT_EQ(vertex.Alpha(), 1) << vertex.x();
            }
        }
    }
}

TEST(MapMeshBuilderTest, ARegionOutsideTheTilesGivesNoPatch) {
    EXPECT_EQ(MeshBuilder(Region({{5000, 0}, {5000, 500}}, {{5500, 500}, {5500, 0}}), Tiles(2)).DebugMaxIndex(), 0);
    EXPECT_EQ(MeshBuilder(Region({}, {}), Tiles(1)).CalcCentre(), Vec2());
}

}  // namespace
}  // namespace ottra::editor::map
