#pragma once

#include <array>
#include <cstdint>

#include "engine/Math.h"

namespace ottra {

/// The easing curves. `delta` is the progress from 0 to 1.
class Interpolations {
public:
    enum eInterpolation : int {
        INTERPOLATE_TYPE_LINEAR,
        INTERPOLATE_TYPE_SIGMOID,     ///< Nearly a step in the middle.
        INTERPOLATE_TYPE_4SIN,        ///< Slow at both ends.
        INTERPOLATE_TYPE_SIN_ACEL,    ///< Slow at the start.
        INTERPOLATE_TYPE_SIN_DECEL,   ///< Slow at the end.
        INTERPOLATE_TYPE_SPRING_063,  ///< Overshoots by half, then settles.
        INTERPOLATE_TYPE_BOUNCE_IN,   ///< Bounces against `to` and ends there.
        INTERPOLATE_TYPE_BOUNCE_OUT,  ///< Jumps away from `from` and ends back there.
    };

    /// Red, green, blue and alpha as bytes.
    using Color32 = std::array<std::uint8_t, 4>;

    static float Interpolate(float from, float to, float delta, eInterpolation type);
    static Color Interpolate(const Color& from, const Color& to, float delta, eInterpolation type);
    static Color32 Interpolate(const Color32& from, const Color32& to, float delta, eInterpolation type);

    template <int N>
    static glm::vec<N, float> Interpolate(glm::vec<N, float> from, glm::vec<N, float> to, float delta,
                                          eInterpolation type) {
        for (int i = 0; i < N; ++i) {
            from[i] = Interpolate(from[i], to[i], delta, type);
        }
        return from;
    }

    static float LinearInterpolate(float from, float to, float delta);
    static float SigmoidInterpolate(float from, float to, float delta);
    static float Sin4Interpolate(float from, float to, float delta);
    static float SinAcelerateInterpolate(float from, float to, float delta);
    static float SinDecelerateInterpolate(float from, float to, float delta);
    static float Spring063Interpolate(float from, float to, float delta);
    static float BounceInInterpolate(float from, float to, float delta);
    static float BounceOutInterpolate(float from, float to, float delta);
};

/// The curves' names are distinct enough to stand alone: `INTERPOLATE_TYPE_4SIN`.
using eInterpolation = Interpolations::eInterpolation;
using enum Interpolations::eInterpolation;

/// The point at `t` of a quadratic and of a cubic Bezier curve.
Vec2 SimpleBezier(Vec2 start, Vec2 control, Vec2 end, float t);
Vec2 CubicBezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float t);

}  // namespace ottra
