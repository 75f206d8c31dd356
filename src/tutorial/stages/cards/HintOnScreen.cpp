/*
 * Each late frame puts the hint back at its layout position, measures its bounds against the
 * camera's view less a margin, and moves it by the shift needed on each axis.
 */
#include "tutorial/stages/cards/HintOnScreen.h"

#include "engine/draw/Camera.h"
#include "engine/schema/Schema.h"

namespace ottra::tutorial {
namespace {

/// How far [low, high] must move to lie within [min, max]; it keeps to the low side when it cannot fit.
float ShiftInto(float low, float high, float min, float max) {
    // Within [0, 100], [-5, 15] moves by 5 and [90, 110] by -10. The too wide [10, 130] moves by
    // -10, not -30, so its low side lands on 0.
    if (low < min) {
        return min - low;
    }
    if (high > max) {
        return std::max(max - high, min - low);
    }
    return 0;
}

}  // namespace

void HintOnScreen::Describe(Schema<HintOnScreen>& schema) {
    schema.Field("margin", &HintOnScreen::_margin);
}

void HintOnScreen::OnWake() {
    _home = GetTransform().LocalPosition();
}

void HintOnScreen::OnLateFrame() {
    Transform& transform = GetTransform();
    // Measuring starts from the layout position; otherwise earlier shifts would remain after the
    // hint had room again.
    transform.SetLocalPosition(_home);
    const Camera* camera = Camera::ForLayer(Object().Layer());
    if (camera == nullptr) {
        return;
    }
    const Vec2 margin = _margin * transform.WorldScale();
    const Vec2 screenMin = camera->ViewportToWorld({0, 0}) + margin;
    const Vec2 screenMax = camera->ViewportToWorld({1, 1}) - margin;
    const Rect bounds = transform.WorldBounds();
    const Vec2 shift{ShiftInto(bounds.min.x, bounds.max.x, screenMin.x, screenMax.x),
                     ShiftInto(bounds.min.y, bounds.max.y, screenMin.y, screenMax.y)};
    transform.SetPosition(transform.Position() + shift);
}

}  // namespace ottra::tutorial
