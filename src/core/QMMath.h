#pragma once

#include "engine/Math.h"

namespace ottra {

struct QMMath {
    /// From the positive x axis, anticlockwise, in [0, 2π). The zero vector has the angle 0.
    static float GetRotationAngle(float x, float y);
    static float GetRotationAngle_deg(float x, float y);
    /// Anticlockwise, by radians.
    static Vec2 GetVectorRotateOnAngle(Vec2 vector, float angle);
};

}  // namespace ottra
