/*
 * Holds a patch as corners and index triples, and turns it into debug drawing or an engine mesh.
 * Filled triangles go through Corners, which repeats a vertex for each triangle that uses it,
 * while WriteDataToMesh keeps vertices shared through the indexes.
 */
#include "editor/map/MapMesh.h"

#include <algorithm>

#include "editor/map/DrawUtils.h"

namespace ottra::editor::map {
namespace {

constexpr Color TRIANGLE_LINE{0.8f, 0.8f, 0.8f, 0.8f};

}  // namespace

MapMesh::MapMesh(std::vector<Vertex> vertexes, std::vector<int> indexes, MapImage image)
    : _vertexes(std::move(vertexes)), _indexes(std::move(indexes)), _mapImage(std::move(image)) {}

Vec2 MapMesh::CalcCentre() const {
    return BoxCentre(_vertexes);
}

void MapMesh::DrawDebugTriangleLines(DrawUtils& drawUtils) const {
    // Adding 2 to i, rather than taking 2 from the unsigned size, keeps the test right for an
    // empty list, and it skips an incomplete last triple.
    for (std::size_t i = 0; i + 2 < _indexes.size(); i += 3) {
        const Vec2 a = _vertexes[_indexes[i]].Pos();
        const Vec2 b = _vertexes[_indexes[i + 1]].Pos();
        const Vec2 c = _vertexes[_indexes[i + 2]].Pos();
        drawUtils.DrawLine(a, b, TRIANGLE_LINE);
        drawUtils.DrawLine(b, c, TRIANGLE_LINE);
        drawUtils.DrawLine(c, a, TRIANGLE_LINE);
    }
}

void MapMesh::DrawDebugTriangles(DrawUtils& drawUtils) const {
    const auto shade = [](const Vertex& vertex) { return Color{0, 0.5f, 0, vertex.Alpha()}; };
    if (drawUtils.LineMat()) {
        drawUtils.DrawTriangles(Corners(shade), *drawUtils.LineMat());
    }
}

void MapMesh::DrawPoly(DrawUtils& drawUtils) const {
    drawUtils.DrawPoly(_vertexes, colors::CYAN);
}

void MapMesh::DrawDebugImagedTriangles(DrawUtils& drawUtils) const {
    const MaterialPtr material = drawUtils.GetTextureMaterial(_mapImage.sprite);
    if (!material) {
        return;
    }
    // Opacity is raised to at least 0.5 so that faded corners stay visible during inspection: 0.1
    // is drawn as 0.5. The mesh written by WriteDataToMesh keeps the real value.
    const auto shade = [](const Vertex& vertex) { return Color{1, 1, 1, std::clamp(vertex.Alpha(), 0.5f, 1.0f)}; };
    drawUtils.DrawTriangles(Corners(shade), *material);
}

void MapMesh::WriteDataToMesh(Mesh& mesh, Vec2 offset) const {
    mesh = {};
    for (const Vertex& vertex : _vertexes) {
        // Only the position takes the offset. The texture coordinates stay as they were, so moving
        // the patch doesn't slide the picture across it.
        mesh.vertices.push_back({vertex.Pos() + offset, vertex.UV(), Color{1, 1, 1, vertex.Alpha()}});
    }
    for (const int index : _indexes) {
        mesh.indices.push_back(static_cast<std::uint32_t>(index));
    }
}

// The shade is a plain function pointer, so a lambda passed here must capture nothing.
std::vector<ottra::Vertex> MapMesh::Corners(Color (*shade)(const Vertex&)) const {
    std::vector<ottra::Vertex> corners;
    corners.reserve(_indexes.size());
    for (const int index : _indexes) {
        const Vertex& vertex = _vertexes[static_cast<std::size_t>(index)];
        corners.push_back({vertex.Pos(), vertex.UV(), shade(vertex)});
    }
    return corners;
}

}  // namespace ottra::editor::map
