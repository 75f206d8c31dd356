/*
 * Turns wheel movement into a camera scale held within limits, and runs timed zooms that are not.
 * Both end in `SetZoom`, which changes the camera before raising the event, so listeners read the
 * new scale.
 */
#include "ui/gestures/PinchZoom.h"

#include "engine/input/Input.h"
#include "engine/schema/Schema.h"
#include "ui/InputLock.h"
#include "ui/window/WindowManager.h"

namespace ottra {
namespace {

constexpr float PERSPECTOVE_ZOOM_SPEED = 0.3f;  ///< For each inch that the fingers spread.
constexpr float INCHES_PER_NOTCH = 0.2f;

}  // namespace

void PinchZoom::Describe(Schema<PinchZoom>& schema) {
    schema.Required("camera", &PinchZoom::_camera);
    schema.Field("minZoom", &PinchZoom::_minZoom);
    schema.Field("maxZoom", &PinchZoom::_maxZoom);
}

void PinchZoom::ZoomTo(float value, float time) {
    // Starting from the present scale lets a new zoom take over from a running one without a jump.
    _zoomInterpolator.Interpolate(
        CurrentScaleCoef(), value, time, [this](float scaleCoef) { SetZoom(scaleCoef); }, {},
        INTERPOLATE_TYPE_SIN_DECEL);
}

void PinchZoom::SetMinMax(float min, float max) {
    // The present zoom stays as it is; the new limits first act on the next wheel step.
    _minZoom = min;
    _maxZoom = max;
}

void PinchZoom::OnFrame() {
    if (Input::Wheel() == 0 || !InputLock::IsGuiEnabled() || !InputLock::IsGestureEnabled() ||
        WindowManager::Inst()->IsBusy()) {
        return;
    }
    // One notch forward gives 0.2 inches, which lowers the scale by 0.2 * 0.3 = 0.06, say from 1
    // to 0.94.
    const float spread = Input::Wheel() / Input::WHEEL_NOTCH * INCHES_PER_NOTCH;
    SetZoom(std::max(_minZoom, std::min(CurrentScaleCoef() - spread * PERSPECTOVE_ZOOM_SPEED, _maxZoom)));
}

void PinchZoom::SetZoom(float scaleCoef) {
    _camera->SetScaleCoef(scaleCoef);
    _onUpdateCameraFieldOfView.Raise();
}

}  // namespace ottra
