/*
 * Turns the mouse wheel and the middle button into a new size and position for the cameras in
 * every frame. Zooming starts from the main camera's size, while panning reads and moves the
 * camera on this component's own object. Both then copy their result to the listed cameras,
 * skipping empty references. Zoom runs before Pan, so a pan uses the new size if the zoom reached
 * the own camera.
 */
#include "editor/map/EditorCameraController.h"

#include <algorithm>

#include "base/Assert.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/schema/Schema.h"

namespace ottra::editor::map {

void EditorCameraController::Describe(Schema<EditorCameraController>& schema) {
    schema.Field("controlledCamera", &EditorCameraController::_controlledCamera);
}

void EditorCameraController::OnWake() {
    _camera = GetComponent<Camera>();
    Assert::Check(static_cast<bool>(_camera), "");
}

void EditorCameraController::OnFrame() {
    if (!_camera) {
        return;
    }
    Zoom();
    Pan();
}

void EditorCameraController::Zoom() {
    Camera* main = Camera::Main();
    if (!main) {
        return;
    }
    // A wheel value of 0.5 takes 500 off the size: 1024 becomes 524, while 800 stops at 512.
    const float size = std::clamp(main->OrthographicSize() - Input::Wheel() * ZOOM_SPEED, DISTANCE_MIN, DISTANCE_MAX);
    main->SetOrthographicSize(size);
    for (const Ref<Camera>& camera : _controlledCamera) {
        if (camera) {
            camera->SetOrthographicSize(size);
        }
    }
}

void EditorCameraController::Pan() {
    if (Input::WasMousePressed(eMouseButton::MIDDLE)) {
        _isDragging = true;
        _oldPos = GetTransform().Position();
        _panOrigin = _camera->ScreenToViewport(Input::MousePosition());
    }
    if (_isDragging && Input::IsMouseHeld(eMouseButton::MIDDLE)) {
        // Both axes move by the same factor, so a drag across the whole width goes twice the orthographic size.
        const Vec2 moved = _camera->ScreenToViewport(Input::MousePosition()) - _panOrigin;
        // Measured from where the drag began, not from the last frame, so rounding doesn't add up.
        // With a size of 1024, a quarter of the viewport moves the camera 512 units against the
        // mouse.
        const Vec2 position = _oldPos - moved * (_camera->OrthographicSize() * 2);
        _camera->GetTransform().SetPosition(position);
        for (const Ref<Camera>& camera : _controlledCamera) {
            if (camera) {
                camera->GetTransform().SetPosition(position);
            }
        }
    }
    if (Input::WasMouseReleased(eMouseButton::MIDDLE)) {
        _isDragging = false;
    }
}

}  // namespace ottra::editor::map
