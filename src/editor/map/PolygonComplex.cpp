/*
 * Turns two boundary curves into the whole-unit outlines of a region and of its soft band. The
 * constructor joins the left and right points into the main outline, then has OffsetCurve shift
 * the left boundary sideways and closes the shifted curve with the original one. Smooth stands
 * apart: it resamples a curve and touches no region.
 */
#include "editor/map/PolygonComplex.h"

#include <algorithm>

#include "base/Numbers.h"
#include "editor/map/CatmullRom.h"
#include "editor/map/DrawUtils.h"

namespace ottra::editor::map {
namespace {

/// Above this, the turn at an inner point of the left boundary is sharp enough toward the band that the offsets of its
/// two segments would cross, and the point gets their average direction instead.
constexpr float SHARP_TURN_COSINE = 0.5f;

void Bounds(std::span<const Vertex> poly, float& low, float& high, bool isX) {
    low = 0;
    high = 0;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const float value = static_cast<float>(isX ? poly[i].x() : poly[i].y());
        // The first value replaces the starting zeros; otherwise a region from 100 to 200 would
        // report 0 as its low bound.
        low = i == 0 ? value : std::min(low, value);
        high = i == 0 ? value : std::max(high, value);
    }
}

}  // namespace

PolygonComplex::PolygonComplex(std::span<const Vec2> leftBottomToTop, std::span<const Vec2> rightTopToBottom,
                               std::optional<float> gradientOffset) {
    for (const Vec2& point : leftBottomToTop) {
        _mainPoly.emplace_back(point.x, point.y);
    }
    for (const Vec2& point : rightTopToBottom) {
        _mainPoly.emplace_back(point.x, point.y);
    }
    // The three band members are set together or stay absent together. OffsetCurve also needs a
    // second point, since the top end reads the one below it.
    if (!gradientOffset || leftBottomToTop.size() < 2) {
        return;
    }

    _gradientOffset = gradientOffset;
    _gradientCurve.emplace();
    for (const Vec2& point : leftBottomToTop) {
        _gradientCurve->emplace_back(point.x, point.y);
    }
    _gradientPoly.emplace();
    for (const Vec2& point : OffsetCurve(leftBottomToTop, *gradientOffset)) {
        _gradientPoly->emplace_back(point.x, point.y);
    }
    // The offset curve runs down and the boundary runs up, so end to end they form one ring.
    _gradientPoly->insert(_gradientPoly->end(), _gradientCurve->begin(), _gradientCurve->end());
}

std::vector<Vec2> PolygonComplex::OffsetCurve(std::span<const Vec2> left, float offset) {
    const int count = Count(left);
    std::vector<Vec2> curve;
    for (int w = count - 1; w >= 0; --w) {
        const Vec2 p = left[w];
        if (w == count - 1) {
            curve.push_back(p + GetNormal(p - left[w - 1]) * offset);
        } else if (w == 0) {
            curve.push_back(p + GetNormal(left[1] - p) * offset);
        } else {
            const Vec2 below = GetNormal(p - left[w - 1]);
            const Vec2 above = GetNormal(left[w + 1] - p);
            // The product is the sine of the turn to the left, so 0.5 means 30 degrees. Going up
            // to (0, 100) and then straight left, an offset of 30 gives one point near (-21, 79).
            if (Dot(Normalized(left[w + 1] - p), below) >= SHARP_TURN_COSINE) {
                curve.push_back(p + Normalized(below + above) * offset);
            } else {
                // On a straight stretch both land on one spot; the doubled point is harmless to clipping.
                curve.push_back(p + above * offset);
                // The upper segment's point comes first because the curve is walked downward.
                curve.push_back(p + below * offset);
            }
        }
    }
    return curve;
}

void PolygonComplex::GetMaxMinXFromPoly(float& xMin, float& xMax) const {
    Bounds(_mainPoly, xMin, xMax, true);
}

void PolygonComplex::GetMaxMinYFromPoly(float& yMin, float& yMax) const {
    Bounds(_mainPoly, yMin, yMax, false);
}

void PolygonComplex::Draw(DrawUtils& drawUtils) const {
    drawUtils.DrawPoly(_mainPoly, colors::RED);
    if (_gradientPoly) {
        drawUtils.DrawPoly(*_gradientPoly, colors::RED);
    }
}

Vec2 PolygonComplex::GetNormal(Vec2 v) {
    return Normalized(Vec2(-v.y, v.x));
}

std::vector<Vec2> PolygonComplex::Smooth(std::span<const Vec2> poly, float step) {
    // Adding 1 keeps at least one interval: a length of 100 with a step of 30 gives 4 intervals
    // and 5 points. Both ends are copied as they are, so `poly` must not be empty.
    const int steps = TruncateToInt(CatmullRom::GetLinearLength(poly) / step) + 1;
    std::vector<Vec2> smooth;
    smooth.reserve(static_cast<std::size_t>(steps) + 1);
    smooth.push_back(poly.front());
    for (int i = 1; i < steps; ++i) {
        smooth.push_back(CatmullRom::GetPoint(static_cast<float>(i) / static_cast<float>(steps), poly));
    }
    smooth.push_back(poly.back());
    return smooth;
}

}  // namespace ottra::editor::map
