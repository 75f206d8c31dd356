#pragma once

#include "engine/Math.h"

namespace ottra {

/// An arc between two points. The way back bulges to the other side, so there and back is a loop.
class ElipseInterpolation {
public:
    void Init(Vec2 pos1, Vec2 pos2);

    /// How far the arc's middle lies from the straight line.
    void SetAbsoluteMinRadius(float minRadius) { m_MinRadius = minRadius; }
    /// The same as a share, 0 to 1, of half the distance between the points.
    void SetRelativeMinRadius(float minRadiusCoef);

    Vec2 InterpolateFromPos1(float coef) const { return Interpolate(m_Pos1, m_Pos2, coef, m_Normal1); }
    Vec2 InterpolateFromPos2(float coef) const { return Interpolate(m_Pos2, m_Pos1, coef, -m_Normal1); }

private:
    Vec2 Interpolate(Vec2 start, Vec2 end, float coef, Vec2 normal) const;

    Vec2 m_Pos1;
    Vec2 m_Pos2{1, 1};
    Vec2 m_Normal1;
    float m_MinRadius = 0;
};

using IElipseInterpolation = ElipseInterpolation;

}  // namespace ottra
