#pragma once

#include <optional>
#include <span>
#include <vector>

#include "editor/map/Vertex.h"

namespace ottra::editor::map {

class DrawUtils;

/// One region of the map: the band between two neighbouring boundary curves and, for every region but the first, a
/// soft-edged strip along its left boundary that reaches over the neighbour on the left. Never changes once built.
class PolygonComplex {
public:
    /// The band's width between neighbouring regions, in world units.
    static constexpr float GRADIENT_OFFSET = 30;

    /// The outline runs up the left boundary and down the right one. Without `gradientOffset`, or with fewer than two
    /// points on the left, the region has no band.
    PolygonComplex(std::span<const Vec2> leftBottomToTop, std::span<const Vec2> rightTopToBottom,
                   std::optional<float> gradientOffset);

    /// The closed outline, corners at whole units.
    const std::vector<Vertex>& MainPoly() const { return _mainPoly; }
    /// The closed outline of the band: the offset curve from the top down, then the left boundary back up.
    const std::optional<std::vector<Vertex>>& GradientPoly() const { return _gradientPoly; }
    /// The left boundary from the bottom up, along which the band is opaque.
    const std::optional<std::vector<Vertex>>& GradientCurveBottomToTop() const { return _gradientCurve; }
    /// The band's width.
    std::optional<float> GradientOffset() const { return _gradientOffset; }

    /// Bounds of `MainPoly`; both 0 when it is empty.
    void GetMaxMinXFromPoly(float& xMin, float& xMax) const;
    void GetMaxMinYFromPoly(float& yMin, float& yMax) const;

    /// Outlines of the region and its band, in red.
    void Draw(DrawUtils& drawUtils) const;

    /// `v` turned a quarter anticlockwise and brought to length 1. Along a boundary that runs up, it points left.
    static Vec2 GetNormal(Vec2 v);
    /// The spline through `poly`, sampled about every `step` units, ends included.
    static std::vector<Vec2> Smooth(std::span<const Vec2> poly, float step);

private:
    static std::vector<Vec2> OffsetCurve(std::span<const Vec2> left, float offset);

    std::vector<Vertex> _mainPoly;
    std::optional<std::vector<Vertex>> _gradientPoly;
    std::optional<std::vector<Vertex>> _gradientCurve;
    std::optional<float> _gradientOffset;
};

using IPolygonComplex = PolygonComplex;

}  // namespace ottra::editor::map
