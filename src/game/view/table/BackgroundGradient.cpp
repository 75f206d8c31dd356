/*
 * Reduces the screen's aspect to one coefficient, then derives both the shade's local x and its
 * horizontal scale from it.
 */
#include "game/view/table/BackgroundGradient.h"

#include <algorithm>

#include "engine/schema/Schema.h"
#include "ui/motion/Interpolations.h"

namespace ottra::game {

namespace {

constexpr float SQUARE_X = 1151;
constexpr float WIDE_X = 896;
constexpr float WIDE_WIDTH = 0.875f;

}  // namespace

void BackgroundGradient::Describe(Schema<BackgroundGradient>& /*schema*/) {}

float BackgroundGradient::SquareCoef(float aspect) {
    // Clamping keeps the result within 0 and 1 on narrower or wider screens. An aspect of 1.75
    // gives 1 - 0.4167 / 0.832, about 0.5.
    const float ratio = std::clamp(aspect, TABLET_RATIO, PHONE_RATIO);
    return 1 - (ratio - TABLET_RATIO) / (PHONE_RATIO - TABLET_RATIO);
}

float BackgroundGradient::LocalX(float squareCoef) {
    return Interpolations::Interpolate(WIDE_X, SQUARE_X, squareCoef, INTERPOLATE_TYPE_LINEAR);
}

float BackgroundGradient::Width(float squareCoef) {
    // A coefficient of 0.5 gives 0.875 + 0.125 * 0.5 = 0.9375.
    return WIDE_WIDTH + (1 - WIDE_WIDTH) * squareCoef;
}

void BackgroundGradient::Fit(const IResolutionManager& screen) {
    const float coef = SquareCoef(screen.Aspect());
    GetTransform().SetLocalPosition({LocalX(coef), 0});
    GetTransform().SetLocalScale(Vec2(Width(coef), 1));
}

}  // namespace ottra::game
