/*
 * Cuts a region along its tiles and triangulates the pieces. The constructor does all of this
 * work: for each tile it clips the main outline and the gradient band, fades the band's corners by
 * their distance from the curve, and stores every piece as a patch. The other methods read the
 * finished patches, either to draw those that the debug switches select or to make scene objects
 * of them.
 */
#include "editor/map/MeshBuilder.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Numbers.h"
#include "editor/map/Clipping.h"
#include "editor/map/DrawUtils.h"
#include "editor/map/MeshBuilderResouces.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace ottra::editor::map {
namespace {

// Clipping works in whole units, so fractions are dropped: 10.9 becomes 10. The order of the
// points is turned round as well, and Clip turns the resulting paths back.
std::vector<IntPoint> Reversed(std::span<const Vec2> points) {
    std::vector<IntPoint> path;
    for (auto point = points.rbegin(); point != points.rend(); ++point) {
        path.push_back({TruncateToInt<long long>(point->x), TruncateToInt<long long>(point->y)});
    }
    return path;
}

std::vector<Vec2> Positions(std::span<const Vertex> vertexes) {
    std::vector<Vec2> positions;
    for (const Vertex& vertex : vertexes) {
        positions.push_back(vertex.Pos());
    }
    return positions;
}

}  // namespace

MeshBuilder::MeshBuilder(std::shared_ptr<const PolygonComplex> polygon, std::vector<MapImage> images)
    : _srcPolygon(std::move(polygon)), _srcImages(std::move(images)) {
    for (const MapImage& tile : _srcImages) {
        std::vector<std::vector<Vertex>> patches = Clip(_srcPolygon->MainPoly(), tile.rect);
        if (const auto& band = _srcPolygon->GradientPoly()) {
            std::vector<std::vector<Vertex>> bandPatches = Clip(*band, tile.rect);
            const auto& curve = _srcPolygon->GradientCurveBottomToTop();
            // Without a curve or an offset the band's corners keep the opacity that Clip gave
            // them.
            if (curve && _srcPolygon->GradientOffset()) {
                ProcGradient(bandPatches, *curve, *_srcPolygon->GradientOffset());
            }
            // Band pieces follow the main pieces of the same tile. This order decides which is
            // drawn later and which number a patch gets.
            patches.insert(patches.end(), bandPatches.begin(), bandPatches.end());
        }
        for (std::vector<Vertex>& patch : patches) {
            // Holds x and y in turn, so corner n lies at 2n and 2n + 1. The indices that come back
            // count corners, not entries of this list.
            std::vector<double> flat;
            for (const Vertex& vertex : patch) {
                flat.push_back(vertex.x());
                flat.push_back(vertex.y());
            }
            std::vector<int> indices = Triangulate(flat);
            _meshes.emplace_back(std::move(patch), std::move(indices), tile);
        }
    }
}

// The corners are built anew from the clipped paths, since clipping can create points that the
// source never had. Texture coordinates are worked out from the tile, and opacity isn't carried
// over from the source, which is why the gradient is applied after clipping.
std::vector<std::vector<Vertex>> MeshBuilder::Clip(std::span<const Vertex> polygon, const Rect& rect) {
    const std::vector<Vec2> subject = Positions(polygon);
    const auto corners = rect.Polygon();
    std::vector<std::vector<Vertex>> patches;
    for (const std::vector<IntPoint>& path : Intersect(Reversed(subject), Reversed(corners))) {
        if (path.empty()) {
            continue;
        }
        std::vector<Vertex>& patch = patches.emplace_back();
        for (const IntPoint& point : path) {
            Vertex& vertex = patch.emplace_back(static_cast<float>(point.x), static_cast<float>(point.y));
            vertex.SetTexcoord(rect.CalcTexcoord(vertex.Pos()));
        }
        std::ranges::reverse(patch);
    }
    std::ranges::reverse(patches);
    return patches;
}

void MeshBuilder::ProcGradient(std::vector<std::vector<Vertex>>& patches, std::span<const Vertex> curve, float offset) {
    for (std::vector<Vertex>& patch : patches) {
        for (Vertex& vertex : patch) {
            if (const std::optional<float> distance = FindDistanceToPoly(curve, vertex.Pos())) {
                // Opaque on the curve and fully clear from the offset onward: with an offset of
                // 200, a corner 50 away gets 0.75 and one 300 away gets 0.
                vertex.SetAlpha(1 - Clamp01(*distance / offset));
            }
        }
    }
}

// Takes the smallest distance over the segments between neighbouring points; the line isn't
// closed. Fewer than two points make no segment, so the result is empty and ProcGradient leaves
// the opacity alone.
std::optional<float> MeshBuilder::FindDistanceToPoly(std::span<const Vertex> poly, Vec2 point) {
    std::optional<float> best;
    for (std::size_t i = 1; i < poly.size(); ++i) {
        Vec2 closest;
        const float distance = FindDistanceToSegment(point, poly[i - 1].Pos(), poly[i].Pos(), closest);
        if (!best || distance < *best) {
            best = distance;
        }
    }
    return best;
}

float MeshBuilder::FindDistanceToSegment(Vec2 pt, Vec2 p1, Vec2 p2, Vec2& closest) {
    const Vec2 d = p2 - p1;
    // Equal ends would make the division below 0 / 0.
    if (d == Vec2()) {
        closest = p1;
        return Distance(pt, p1);
    }
    // The position along the segment, 0 at p1 and 1 at p2. From (0, 0) to (10, 0), the point (4,
    // 3) gives 40 / 100 = 0.4 and a distance of 3. The point (13, 4) gives 1.3, is held to p2 and
    // lies 5 away.
    const float t = Dot(pt - p1, d) / Dot(d, d);
    closest = t < 0 ? p1 : t > 1 ? p2 : p1 + t * d;
    return Distance(pt, closest);
}

Vec2 MeshBuilder::CalcCentre() const {
    return BoxCentre(_srcPolygon->MainPoly());
}

void MeshBuilder::DrawClippedPolygons(DrawUtils& drawUtils) const {
    for (int i = 0; i < DebugMaxIndex(); ++i) {
        // With no index set every patch is drawn, and an index at or past the limit does the same.
        // With a limit of 5, index 2 shows the third patch alone and index 5 shows all of them.
        if (!_debugIndex || (*_debugIndex < DebugMaxIndex() && *_debugIndex != i)) {
            continue;
        }
        const MapMesh& patch = _meshes[static_cast<std::size_t>(i)];
        if (_isShowImagedTriangles) {
            patch.DrawDebugImagedTriangles(drawUtils);
        }
        if (_isShowTriangles) {
            patch.DrawDebugTriangles(drawUtils);
        }
        if (_isShowTriangleLines) {
            patch.DrawDebugTriangleLines(drawUtils);
        }
        if (_isShowPolygon) {
            patch.DrawPoly(drawUtils);
        }
    }
    if (_isShowSrcImages) {
        for (const MapImage& tile : _srcImages) {
            drawUtils.DrawRect(tile.rect, colors::BLUE);
        }
    }
    if (_isShowSrcPolygon) {
        _srcPolygon->Draw(drawUtils);
    }
}

MeshBuilderResouces MeshBuilder::CreateMeshObjects(SceneObject& parent, const MaterialPtr& sourceMaterial) const {
    MeshBuilderResouces resources(sourceMaterial);
    for (std::size_t i = 0; i < _meshes.size(); ++i) {
        const MapMesh& patch = _meshes[i];
        const Vec2 centre = patch.CalcCentre();
        SceneObject& object = SceneObject::Create(fmt::format("mesh_{}", i), &parent);
        object.GetTransform().SetPosition(centre);
        auto& renderer = object.AddComponent<MeshRenderer>();
        Mesh mesh;
        // The vertices move back by the centre at which the object was placed, so position and
        // vertex together give the cut coordinate again: with the centre at 2000, a corner at 2100
        // is stored as 100.
        patch.WriteDataToMesh(mesh, -centre);
        renderer.SetMesh(mesh);
        renderer.SetSharedMaterial(resources.GetTextureMaterial(patch.GetMapImage().sprite));
        // The mesh is moved away here, so the renderer has to be given it before this step.
        resources.PushMesh(std::move(mesh));
    }
    return resources;
}

}  // namespace ottra::editor::map
