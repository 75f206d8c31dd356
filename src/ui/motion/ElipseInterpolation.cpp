/*
 * Walks a point along the line between two ends while a half sine wave pushes it sideways.
 */
#include "ui/motion/ElipseInterpolation.h"

namespace ottra {

void ElipseInterpolation::Init(Vec2 pos1, Vec2 pos2) {
    m_Pos1 = pos1;
    m_Pos2 = pos2;
    const Vec2 back = Normalized(pos1 - pos2);
    m_Normal1 = {back.y, -back.x};
}

void ElipseInterpolation::SetRelativeMinRadius(float minRadiusCoef) {
    // Measures the stored points, so Init has to come first.
    m_MinRadius = Clamp01(minRadiusCoef) * (Distance(m_Pos1, m_Pos2) * 0.5f);
}

Vec2 ElipseInterpolation::Interpolate(Vec2 start, Vec2 end, float coef, Vec2 normal) const {
    return start * (1 - coef) + end * coef + normal * (std::sin(coef * PI) * m_MinRadius);
}

}  // namespace ottra
