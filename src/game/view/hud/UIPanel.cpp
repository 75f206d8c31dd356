/*
 * Slides an inner node between its two places; Show and Hide differ only in target and easing, and
 * share SlideTo.
 */
#include "game/view/hud/UIPanel.h"

#include "base/Assert.h"
#include "engine/schema/Schema.h"

namespace ottra::game {

void UIPanel::Describe(Schema<UIPanel>& schema) {
    schema.Field("closeOffset", &UIPanel::_closeOffset);
    schema.Field("internal", &UIPanel::_internal);
}

void UIPanel::OnWake() {
    Assert::Check(static_cast<bool>(_internal), "");
}

void UIPanel::Show(float time) {
    SlideTo({}, time, INTERPOLATE_TYPE_SIN_DECEL);
}

void UIPanel::Hide(float time) {
    SlideTo(_closeOffset, time, INTERPOLATE_TYPE_SIN_ACEL);
}

Vec2 UIPanel::Pos() const {
    // Without the inner node the position reads as (0, 0) and SetPos does nothing.
    return _internal ? _internal->AnchoredPosition() : Vec2{};
}

void UIPanel::SetPos(Vec2 pos) {
    if (_internal) {
        _internal->SetAnchoredPosition(pos);
    }
}

void UIPanel::SlideTo(Vec2 target, float time, eInterpolation curve) {
    // The slide starts at the current position, so a Hide during a Show turns back without a jump.
    _interp.Interpolate(Pos(), target, time, [this](Vec2 pos) { SetPos(pos); }, {}, curve);
}

}  // namespace ottra::game
