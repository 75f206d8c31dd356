/*
 * Turns a progress value into an eased value between two ends. Colours are split into channels,
 * and each goes with the same curve to the float version, which picks the curve function. The
 * curves without a bounce compute a weight and mix the ends by it. No state is kept.
 */
#include "ui/motion/Interpolations.h"

#include <cmath>

#include "base/Numbers.h"

namespace ottra {
namespace {

float Mix(float from, float to, float weight) {
    return (1 - weight) * from + weight * to;
}

/// Lands exactly on the end values, whatever the weight is there.
float MixBetweenEnds(float from, float to, float delta, float weight) {
    if (delta <= 0) {
        return from;
    }
    return delta >= 1 ? to : Mix(from, to, weight);
}

// A sine swings inside an envelope that shrinks from 1 to 0, and abs folds its dips upwards. At
// progress 0 the height is |sin(11.32)|, about 0.95; at 1 it is exactly 0.
float BounceHeight(float delta) {
    return std::abs((1 - delta) * std::sin((delta + 0.5f) * ((delta + 0.5f) * 5.28f) + 10));
}

}  // namespace

float Interpolations::Interpolate(float from, float to, float delta, eInterpolation type) {
    switch (type) {
        case INTERPOLATE_TYPE_LINEAR: return LinearInterpolate(from, to, delta);
        case INTERPOLATE_TYPE_SIGMOID: return SigmoidInterpolate(from, to, delta);
        case INTERPOLATE_TYPE_4SIN: return Sin4Interpolate(from, to, delta);
        case INTERPOLATE_TYPE_SIN_ACEL: return SinAcelerateInterpolate(from, to, delta);
        case INTERPOLATE_TYPE_SIN_DECEL: return SinDecelerateInterpolate(from, to, delta);
        case INTERPOLATE_TYPE_SPRING_063: return Spring063Interpolate(from, to, delta);
        case INTERPOLATE_TYPE_BOUNCE_IN: return BounceInInterpolate(from, to, delta);
        case INTERPOLATE_TYPE_BOUNCE_OUT: return BounceOutInterpolate(from, to, delta);
    }
    // A value outside the enum lands here and yields the start value.
    return from;
}

Color Interpolations::Interpolate(const Color& from, const Color& to, float delta, eInterpolation type) {
    return {Interpolate(from.r, to.r, delta, type), Interpolate(from.g, to.g, delta, type),
            Interpolate(from.b, to.b, delta, type), Interpolate(from.a, to.a, delta, type)};
}

Interpolations::Color32 Interpolations::Interpolate(const Color32& from, const Color32& to, float delta,
                                                    eInterpolation type) {
    Color32 result{};
    for (std::size_t i = 0; i < result.size(); ++i) {
        result[i] = TruncateToInt<std::uint8_t>(Interpolate(from[i], to[i], delta, type));
    }
    return result;
}

float Interpolations::LinearInterpolate(float from, float to, float delta) {
    return MixBetweenEnds(from, to, delta, delta);
}

float Interpolations::SigmoidInterpolate(float from, float to, float delta) {
    // Maps 0..1 to -1..1 and holds it there, so no other check of the progress is needed. Progress
    // 0.4 gives -0.2 and a weight of 1 / (e^3 + 1), about 0.05; 0.6 gives about 0.95.
    const float centred = std::clamp(2 * (delta - 0.5f), -1.0f, 1.0f);
    return Mix(from, to, Clamp01(1 / (std::pow(2.718282f, -15 * centred) + 1)));
}

float Interpolations::Sin4Interpolate(float from, float to, float delta) {
    return MixBetweenEnds(from, to, delta, (std::sin((delta - 0.5f) * PI) + 1) * 0.5f);
}

float Interpolations::SinAcelerateInterpolate(float from, float to, float delta) {
    return MixBetweenEnds(from, to, delta, std::sin((delta - 1) * 0.5f * PI) + 1);
}

float Interpolations::SinDecelerateInterpolate(float from, float to, float delta) {
    return MixBetweenEnds(from, to, delta, std::sin(delta * 0.5f * PI));
}

float Interpolations::Spring063Interpolate(float from, float to, float delta) {
    // The shift of 0.08 makes the weight start near 0, at about -0.01. Near progress 0.23 the
    // phase passes pi and the weight is about 1.56; at 1 it would still be 1.005, which the end
    // check replaces with `to`.
    const float phase = (delta + 0.08f) * 10;
    return MixBetweenEnds(from, to, delta, 1 + std::cos(phase) * (-2 / std::pow(1.9f, 0.63f * phase)));
}

float Interpolations::BounceInInterpolate(float from, float to, float delta) {
    return to - (to - from) * BounceHeight(delta);
}

float Interpolations::BounceOutInterpolate(float from, float to, float delta) {
    return from + (to - from) * BounceHeight(delta);
}

Vec2 SimpleBezier(Vec2 start, Vec2 control, Vec2 end, float t) {
    return Lerp(Lerp(start, control, t), Lerp(control, end, t), t);
}

Vec2 CubicBezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float t) {
    // One round of mixing cuts four points to three, which the quadratic curve finishes. At t =
    // 0.5 the points weigh 1/8, 3/8, 3/8 and 1/8.
    return SimpleBezier(Lerp(start, control1, t), Lerp(control1, control2, t), Lerp(control2, end, t), t);
}

}  // namespace ottra
