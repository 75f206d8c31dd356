/*
 * Fades and slides a plate between its shown place at the local origin and its hidden one at
 * HIDE_OFFSET. Show, Hide and waking all go through FadeTo, which passes alpha and position
 * together to Apply, so the two stay in step.
 */
#include "game/view/hud/DoveStatus.h"

#include "base/Assert.h"
#include "engine/layout/CanvasGroup.h"
#include "engine/schema/Schema.h"

namespace ottra::game {

void DoveStatus::Describe(Schema<DoveStatus>& schema) {
    schema.Field("internal", &DoveStatus::_internal);
    schema.Field("alphaGroup", &DoveStatus::_alphaGroup);
    schema.Field("positionMarker", &DoveStatus::_positionMarker);
}

void DoveStatus::OnWake() {
    Assert::Check(_internal && _alphaGroup && _positionMarker, "");
    FadeTo(false, std::nullopt);
}

Vec2 DoveStatus::FlyPosWorld() const {
    return _coordConverter->UIToMain(_positionMarker->Position());
}

void DoveStatus::Apply(float alpha, Vec2 pos) {
    if (_alphaGroup) {
        _alphaGroup->SetAlpha(alpha);
    }
    if (_internal) {
        _internal->SetLocalPosition(pos);
    }
}

void DoveStatus::FadeTo(bool isShow, std::optional<float> time) {
    if (!_internal) {
        return;
    }
    const float endAlpha = isShow ? 1.0f : 0.0f;
    const Vec2 endPos = isShow ? Vec2{} : HIDE_OFFSET;
    if (!time) {
        // A running fade is skipped first, so that it does not write over the end state set below.
        _interp.Skip();
        _internal->Object().SetActive(isShow);
        Apply(endAlpha, endPos);
        return;
    }
    if (isShow) {
        _internal->Object().SetActive(true);
    }
    // Starting from the present values lets a Hide interrupt a Show: from alpha 0.4 and x -180, t
    // = 0.5 gives 0.2 and -240.
    const float startAlpha = _alphaGroup ? _alphaGroup->Alpha() : 1.0f - endAlpha;
    const Vec2 startPos = _internal->LocalPosition();
    _interp.Interpolate(
        0, 1, *time,
        [=, this](float t) { Apply(startAlpha + (endAlpha - startAlpha) * t, startPos + (endPos - startPos) * t); },
        [=, this] {
            // Switched off only at the end, or the fade would not be seen.
            if (!isShow) {
                _internal->Object().SetActive(false);
            }
        },
        INTERPOLATE_TYPE_SIN_DECEL);
}

}  // namespace ottra::game
