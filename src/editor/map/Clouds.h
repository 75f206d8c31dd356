#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "editor/map/CloudSprite.h"
#include "editor/map/PolygonComplex.h"
#include "engine/draw/Mesh.h"

namespace ottra::editor::map {

/// Scatters randomly tinted clouds over one region, on a jittered grid.
class Clouds {
public:
    /// World units between neighbouring grid points.
    static constexpr float GRID_STEP = 175;

    explicit Clouds(std::shared_ptr<const PolygonComplex> polygon);

    /// The middle of the region outline's bounding box; (0, 0) when it is empty.
    Vec2 CalcCentre() const;
    /// Replaces the mesh's contents with a new layout, every position moved by `offset`. Four corners and two
    /// triangles for each cloud, all corners of a cloud in one random colour.
    void GenerateClouds(Mesh& mesh, std::span<const CloudSprite> sprites, Vec2 offset) const;

private:
    /// A picture whose cloud, centred on `point`, has its left side inside the region; none when no picture has.
    std::optional<CloudSprite> TryGenerateSprite(Vec2 point, std::span<const CloudSprite> sprites) const;

    std::shared_ptr<const PolygonComplex> _srcPolygon;
    std::vector<Vec2> _polygon;
};

using IClouds = Clouds;

}  // namespace ottra::editor::map
