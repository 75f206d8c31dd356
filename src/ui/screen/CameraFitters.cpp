/*
 * Keeps cameras in step with the screen or with another camera. The width-based components
 * recompute the orthographic size when the screen changes, while the copying ones read their
 * source camera in every late frame.
 */
#include "ui/screen/CameraFitters.h"

#include "engine/draw/Camera.h"
#include "engine/schema/Schema.h"

namespace ottra {

void CameraMatchWidth::Describe(Schema<CameraMatchWidth>& schema) {
    schema.Field("defaultSize", &CameraMatchWidth::_defaultSize);
}

void CameraMatchWidth::Fit(const IResolutionManager& screen) {
    // The size is half the visible height: on a 2048 by 1536 screen 1024 * 0.75 gives 768, which
    // leaves half the width at 1024.
    GetComponent<Camera>()->SetOrthographicSize(_defaultSize * screen.HeightOverWidth());
}

void CameraMathWidthScale::Describe(Schema<CameraMathWidthScale>& schema) {
    schema.Field("scaleCoef", &CameraMathWidthScale::_scaleCoef);
    schema.Field("defaultSize", &CameraMathWidthScale::_defaultSize);
}

void CameraMathWidthScale::SetScaleCoef(float scaleCoef) {
    _scaleCoef = scaleCoef;
    // Without this the new zoom would wait for the next screen change.
    Fit(*ResolutionManager::Inst());
}

float CameraMathWidthScale::MaxScaleCoef() const {
    // Solves the formula in Fit for the scale: at a height over width of 0.5, 768 / (1024 * 0.5)
    // gives 1.5.
    return DESIGN_SCREEN.y / 2 / (_defaultSize * ResolutionManager::Inst()->HeightOverWidth());
}

Vec2 CameraMathWidthScale::LeftBottomPos() const {
    return GetComponent<Camera>()->ViewportToWorld({0, 0});
}

Vec2 CameraMathWidthScale::RightTopPos() const {
    return GetComponent<Camera>()->ViewportToWorld({1, 1});
}

void CameraMathWidthScale::Fit(const IResolutionManager& screen) {
    GetComponent<Camera>()->SetOrthographicSize(_scaleCoef * _defaultSize * screen.HeightOverWidth());
}

void CameraSizeCopier::Describe(Schema<CameraSizeCopier>& schema) {
    schema.Required("camera", &CameraSizeCopier::_camera);
}

void CameraSizeCopier::OnLateFrame() {
    GetComponent<Camera>()->SetOrthographicSize(_camera->OrthographicSize());
}

void CameraParamsSync::Describe(Schema<CameraParamsSync>& schema) {
    schema.Required("camera", &CameraParamsSync::_anotherCamera);
}

void CameraParamsSync::OnLateFrame() {
    GetComponent<Camera>()->SetFieldOfView(_anotherCamera->FieldOfView());
}

}  // namespace ottra
