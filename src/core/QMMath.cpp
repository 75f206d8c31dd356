/*
 * Turns vectors into angles and rotates them in the plane.
 */
#include "core/QMMath.h"

#include <cmath>
#include <numbers>

namespace ottra {

float QMMath::GetRotationAngle(float x, float y) {
    const float angle = std::atan2(y, x);
    // `atan2` answers from -π to π, so a negative angle gains a full turn: (0, -1) gives -π/2,
    // which becomes 3π/2.
    return angle < 0 ? angle + 2 * std::numbers::pi_v<float> : angle;
}

float QMMath::GetRotationAngle_deg(float x, float y) {
    return GetRotationAngle(x, y) * (180 / std::numbers::pi_v<float>);
}

Vec2 QMMath::GetVectorRotateOnAngle(Vec2 vector, float angle) {
    const float cos = std::cos(angle);
    const float sin = std::sin(angle);
    return {vector.x * cos - vector.y * sin, vector.x * sin + vector.y * cos};
}

}  // namespace ottra
