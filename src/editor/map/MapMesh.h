#pragma once

#include <vector>

#include "editor/map/MapImage.h"
#include "editor/map/Vertex.h"
#include "engine/draw/Mesh.h"

namespace ottra::editor::map {

class DrawUtils;

/// One triangulated patch of a region, cut out along one tile. Never changes once made.
class MapMesh {
public:
    MapMesh(std::vector<Vertex> vertexes, std::vector<int> indexes, MapImage image);

    const std::vector<Vertex>& Vertexes() const { return _vertexes; }
    /// Three for each triangle, into `Vertexes`.
    const std::vector<int>& Indexes() const { return _indexes; }
    const MapImage& GetMapImage() const { return _mapImage; }

    /// The middle of the corners' bounding box; (0, 0) without corners.
    Vec2 CalcCentre() const;

    void DrawDebugTriangleLines(DrawUtils& drawUtils) const;
    /// Green, with each corner's opacity.
    void DrawDebugTriangles(DrawUtils& drawUtils) const;
    void DrawPoly(DrawUtils& drawUtils) const;
    /// With the tile's picture; nothing when the tile has none.
    void DrawDebugImagedTriangles(DrawUtils& drawUtils) const;

    /// Replaces the mesh's contents with the patch, moved by `offset`.
    void WriteDataToMesh(Mesh& mesh, Vec2 offset) const;

private:
    std::vector<ottra::Vertex> Corners(Color (*shade)(const Vertex&)) const;

    std::vector<Vertex> _vertexes;
    std::vector<int> _indexes;
    MapImage _mapImage;
};

using IMapMesh = MapMesh;

}  // namespace ottra::editor::map
