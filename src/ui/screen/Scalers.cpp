/*
 * Fits objects and canvases to the screen. One group blends a wide and a square value by the wide
 * coefficient; the other goes by the screen's own shape. `Fit` sets absolute values, so it may run
 * again at each change of resolution. `SettingsBtnSafeAreaPos` instead adds to the present
 * position, so it must act only once.
 */
#include "ui/screen/Scalers.h"

#include "engine/layout/Canvas.h"
#include "engine/schema/Schema.h"

namespace ottra {

void WideCoefFitter::FollowWideCoef() {
    const auto fit = [this] { Fit(*_wideCoefManager); };
    _wideCoefManager->OnUpdate().Subscribe(this, fit);
    // The event alone would leave the object unfitted until it is next raised.
    fit();
}

void ScalableField::Describe(Schema<ScalableField>& schema) {
    schema.Field("scale", &ScalableField::_scale);
}

void ScalableField::Fit(const IWideCoefManager& blend) {
    GetTransform().SetLocalScale(blend.Interpolate(1, _scale));
}

void RectTransformResolutionSize::Describe(Schema<RectTransformResolutionSize>& schema) {
    schema.Field("wideSize", &RectTransformResolutionSize::_wideSize);
    schema.Field("squareSize", &RectTransformResolutionSize::_squareSize);
}

void RectTransformResolutionSize::Fit(const IWideCoefManager& blend) {
    GetTransform().SetSizeDelta(blend.Interpolate(_wideSize, _squareSize));
}

void TransformResolutionOffset::Describe(Schema<TransformResolutionOffset>& schema) {
    schema.Field("wideOffset", &TransformResolutionOffset::_wideOffset);
    schema.Field("squareOffset", &TransformResolutionOffset::_squareOffset);
}

void TransformResolutionOffset::Fit(const IWideCoefManager& blend) {
    GetTransform().SetLocalPosition(blend.Interpolate(_wideOffset, _squareOffset));
}

void ScalableUI::Describe(Schema<ScalableUI>& schema) {
    schema.Field("resolution", &ScalableUI::_resolution);
    schema.Field("scale", &ScalableUI::_scale);
}

// Asks once a frame until the service is bound, because `FollowWideCoef` dereferences it at once.
Routine ScalableUI::FollowOnceBound() {
    while (!_wideCoefManager) {
        co_await NextFrame{};
    }
    FollowWideCoef();
}

void ScalableUI::Fit(const IWideCoefManager& blend) {
    // Fewer reference units make everything on the canvas larger: at the square limit 2048 x 1536
    // becomes about 1741 x 1306.
    GetComponent<Canvas>()->SetReferenceResolution(_resolution * blend.Interpolate(1, _scale));
}

void ResolutionScaler::Describe(Schema<ResolutionScaler>& schema) {
    schema.Field("scale", &ResolutionScaler::_scale);
}

void ResolutionScaler::Fit(const IResolutionManager& screen) {
    constexpr float WIDE_ASPECT = 1.7f;
    // A step, not a blend: 16 : 9, about 1.78, takes `_scale`, while 16 : 10 stays at 1.
    GetTransform().SetLocalScale(screen.Aspect() >= WIDE_ASPECT ? _scale : 1);
}

void ShapeScaler::Describe(Schema<ShapeScaler>& schema) {
    schema.Field("square", &ShapeScaler::_square);
    schema.Field("taller", &ShapeScaler::_taller);
}

void ShapeScaler::Fit(const IResolutionManager& screen) {
    constexpr float WIDE = 16.0f / 9, SQUARE = 4.0f / 3, TALLER = 21.0f / 9;
    // A 3 : 2 window is (1.78 - 1.5) / 0.44, about 0.63 of the way to `_square`; an upright 1 : 2
    // one is 0.4 of the way to `_taller`. A wide window beyond 16 : 9 goes below 0, where `Lerp`
    // holds the scale at 1.
    const float scale = screen.IsHorizontal()
                            ? Lerp(1.0f, _square, (WIDE - screen.Aspect()) / (WIDE - SQUARE))
                            : Lerp(1.0f, _taller, (screen.HeightOverWidth() - WIDE) / (TALLER - WIDE));
    GetTransform().SetLocalScale(scale);
}

void CanvasOrientation::Describe(Schema<CanvasOrientation>& schema) {
    schema.Field("standardWidth", &CanvasOrientation::_standardWidth);
    schema.Field("standardHeight", &CanvasOrientation::_standardHeight);
    schema.Field("fitInside", &CanvasOrientation::_fitsInside);
}

void CanvasOrientation::Fit(const IResolutionManager& screen) {
    const Ref<Canvas> scaler = GetComponent<Canvas>();
    const Vec2 upright(_standardWidth, _standardHeight);
    scaler->SetReferenceResolution(screen.IsHorizontal() ? Vec2(upright.y, upright.x) : upright);
    // Match 0 goes by width and 1 by height, so the longer side counts; `_fitsInside` leaves the
    // canvas its own match.
    if (!_fitsInside) {
        scaler->SetMatch(screen.IsHorizontal() ? 0 : 1);
    }
}

void LoadingBackScaler::Fit(const IResolutionManager& screen) {
    // Scale 1 on the widest phones and 1.64 at 4:3; the line goes on both ways.
    const float towardsTablet = (screen.HeightOverWidth() - 0.46f) / 0.29f;
    // At 16 : 9 the ratio is 0.5625, so 0.35 of the way: a scale of about 1.23.
    GetTransform().SetLocalScale(LerpUnclamped(1.0f, 1.64f, towardsTablet));
}

void SettingsBtnSafeAreaPos::Describe(Schema<SettingsBtnSafeAreaPos>& schema) {
    schema.Field("safeAreaX", &SettingsBtnSafeAreaPos::_safeAreaX);
}

void SettingsBtnSafeAreaPos::OnStart() {
    if (ResolutionManager::Inst()->IsSafeAreaExist()) {
        GetTransform().SetLocalPosition(GetTransform().LocalPosition() + Vec2(_safeAreaX, 0));
    }
}

}  // namespace ottra
