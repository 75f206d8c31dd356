#pragma once

#include <span>

#include "engine/Math.h"

/// A Catmull-Rom spline through a list of points, run over by the share of the chord length walked so far (0 at the
/// first point, 1 at the last). Every call needs at least two points.
namespace ottra::editor::map::CatmullRom {

/// The length of the chain of straight segments.
float GetLinearLength(std::span<const Vec2> points);
/// The segment's share of `length`.
float GetUnitSize(Vec2 p1, Vec2 p2, float length);
/// The segment that `delta` (held to 0..1) falls in, and how far along it, 0 to 1.
void GetSplineData(std::span<const Vec2> points, float delta, int& firstSplinePointIndex, float& splineDelta);
Vec2 GetPoint(float delta, std::span<const Vec2> points);
/// The uniform form between `p1` (at t = 0) and `p2` (at t = 1).
Vec2 GetPointOnCurve(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t);

}  // namespace ottra::editor::map::CatmullRom
