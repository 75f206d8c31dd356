#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "editor/map/MapImage.h"
#include "editor/map/MapMesh.h"
#include "editor/map/PolygonComplex.h"
#include "engine/draw/Material.h"

namespace ottra {
class SceneObject;
}

namespace ottra::editor::map {

class DrawUtils;
class MeshBuilderResouces;

/// Cuts one region along the tiles that it overlaps, triangulates each patch and fades its band. Everything is built
/// in the constructor; afterwards only the inspection switches change.
class MeshBuilder {
public:
    /// `images` are the tiles of the columns that the region's outline spans.
    MeshBuilder(std::shared_ptr<const PolygonComplex> polygon, std::vector<MapImage> images);

    /// What the switches and `DebugIndex` ask for, in the space of the region's coordinates.
    void DrawClippedPolygons(DrawUtils& drawUtils) const;

    bool DebugIsShowSrcPolygon() const { return _isShowSrcPolygon; }
    void SetDebugIsShowSrcPolygon(bool isShown) { _isShowSrcPolygon = isShown; }
    bool DebugIsShowSrcImages() const { return _isShowSrcImages; }
    void SetDebugIsShowSrcImages(bool isShown) { _isShowSrcImages = isShown; }
    bool DebugIsShowPolygon() const { return _isShowPolygon; }
    void SetDebugIsShowPolygon(bool isShown) { _isShowPolygon = isShown; }
    bool DebugIsShowTriangleLines() const { return _isShowTriangleLines; }
    void SetDebugIsShowTriangleLines(bool isShown) { _isShowTriangleLines = isShown; }
    bool DebugIsShowTriangles() const { return _isShowTriangles; }
    void SetDebugIsShowTriangles(bool isShown) { _isShowTriangles = isShown; }
    bool DebugIsShowImagedTriangles() const { return _isShowImagedTriangles; }
    void SetDebugIsShowImagedTriangles(bool isShown) { _isShowImagedTriangles = isShown; }

    /// The number of patches.
    int DebugMaxIndex() const { return static_cast<int>(_meshes.size()); }
    /// The one patch to draw; absent draws none, and an index past the last draws them all.
    std::optional<int> DebugIndex() const { return _debugIndex; }
    void SetDebugIndex(std::optional<int> index) { _debugIndex = index; }

    /// The middle of the region outline's bounding box.
    Vec2 CalcCentre() const;
    const std::vector<MapMesh>& Meshes() const { return _meshes; }

    /// Objects "mesh_0", "mesh_1", ... under `parent`, one for each patch, each drawn with a copy of the source
    /// material showing its tile.
    MeshBuilderResouces CreateMeshObjects(SceneObject& parent, const MaterialPtr& sourceMaterial) const;

private:
    static std::vector<std::vector<Vertex>> Clip(std::span<const Vertex> polygon, const Rect& rect);
    static void ProcGradient(std::vector<std::vector<Vertex>>& patches, std::span<const Vertex> curve, float offset);
    static std::optional<float> FindDistanceToPoly(std::span<const Vertex> poly, Vec2 point);
    static float FindDistanceToSegment(Vec2 pt, Vec2 p1, Vec2 p2, Vec2& closest);

    std::shared_ptr<const PolygonComplex> _srcPolygon;
    std::vector<MapImage> _srcImages;
    std::vector<MapMesh> _meshes;
    bool _isShowSrcPolygon = false;
    bool _isShowSrcImages = false;
    bool _isShowPolygon = false;
    bool _isShowTriangleLines = false;
    bool _isShowTriangles = false;
    bool _isShowImagedTriangles = false;
    std::optional<int> _debugIndex;
};

using IMeshBuilder = MeshBuilder;

}  // namespace ottra::editor::map
