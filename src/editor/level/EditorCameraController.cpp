/*
 * Turns wheel and middle-button input into the zoom and position of a group of cameras. Each frame
 * applies the zoom first and then the pan, and writes the same absolute values to the listed
 * cameras, so they stay aligned.
 */
#include "editor/level/EditorCameraController.h"

#include <algorithm>

#include "base/Assert.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/schema/Schema.h"
#include "ui/InputLock.h"

namespace ottra::editor::level::GameEditor {

void EditorCameraController::Describe(Schema<EditorCameraController>& schema) {
    schema.Field("controlledCamera", &EditorCameraController::_controlledCamera);
    schema.Required("mainCamera", &EditorCameraController::_mainCamera);
}

float EditorCameraController::Zoomed(float size, float wheel) {
    // At size 1000 a wheel of 0.1 gives 900, while a wheel of 1 would give 0 and is held at 512.
    return std::clamp(size - ZOOM_SPEED * wheel, _distanceMin, _distanceMax);
}

Vec2 EditorCameraController::Panned(Vec2 oldPos, Vec2 delta, float orthographicSize) {
    // The visible height is twice the orthographic size. At size 512, a pointer move of 0.25 up
    // the view shifts the camera 256 down, so the table follows the pointer.
    return oldPos - delta * (orthographicSize * 2);
}

void EditorCameraController::OnWake() {
    _camera = Object().GetComponent<Camera>();
    Assert::Check(static_cast<bool>(_camera), "");
}

void EditorCameraController::OnFrame() {
    // The loading lock holds the wheel too.
    if (!_camera || !InputLock::IsGuiEnabled()) {
        return;
    }
    if (const float wheel = Input::Wheel(); wheel != 0) {
        const float size = Zoomed(_mainCamera->OrthographicSize(), wheel);
        _mainCamera->SetOrthographicSize(size);
        for (const Ref<Camera>& camera : _controlledCamera) {
            camera->SetOrthographicSize(size);
        }
    }
    if (Input::WasMousePressed(eMouseButton::MIDDLE)) {
        // The pan is measured from where the button went down, not from the last frame, so
        // rounding does not pile up.
        _oldPos = GetTransform().Position();
        _panOrigin = _camera->ScreenToViewport(Input::MousePosition());
    }
    if (Input::IsMouseHeld(eMouseButton::MIDDLE)) {
        const Vec2 delta = _camera->ScreenToViewport(Input::MousePosition()) - _panOrigin;
        const Vec2 position = Panned(_oldPos, delta, _camera->OrthographicSize());
        _camera->GetTransform().SetPosition(position);
        for (const Ref<Camera>& camera : _controlledCamera) {
            camera->GetTransform().SetPosition(position);
        }
    }
}

}  // namespace ottra::editor::level::GameEditor
