/*
 * Sizes a canvas to its camera's view and gives its place in the draw order. Fit runs on waking
 * into use, at each layout, when the screen is resized and when the camera, reference or match is
 * set. It also settles whether the canvas is outermost, which OnGather relies on afterwards.
 */
#include "engine/layout/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/draw/Camera.h"
#include "engine/draw/DrawOrder.h"
#include "engine/schema/Schema.h"

namespace ottra {

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Field("camera", &Canvas::_camera);
    schema.Field("reference", &Canvas::_reference);
    schema.Field("match", &Canvas::_match);
    schema.Field("sortingLayer", &Canvas::_sortingLayer);
    schema.Field("order", &Canvas::_sortingOrder);
    schema.Field("overrideSorting", &Canvas::_overridesSorting);
    schema.Field("inWorld", &Canvas::_isInWorld);
}

Camera* Canvas::GetCamera() const {
    return _camera ? _camera.Get() : Camera::ForLayer(Object().Layer());
}

void Canvas::SetCamera(Ref<Camera> camera) {
    _camera = std::move(camera);
    Fit();
}

void Canvas::SetReferenceResolution(Vec2 resolution) {
    _reference = resolution;
    Fit();
}

void Canvas::SetMatch(float widthToHeight) {
    _match = Clamp01(widthToHeight);
    Fit();
}

// A view of 1920 by 1080 over a reference of 2048 by 1536 has ratios of 0.9375 and about 0.703.
// With no match the smaller counts, and the canvas is about 2731 by 1536 units; a match of 0 makes
// it 2048 by 1152.
float Canvas::ScaleFactor() const {
    const Vec2 ratio = PixelSize() / Max(_reference, {1, 1});
    // Blended as factors: half as wide and twice as tall cancel out at a match of 0.5.
    return _match ? std::pow(ratio.x, 1 - *_match) * std::pow(ratio.y, *_match) : std::min(ratio.x, ratio.y);
}

void Canvas::OnWake() {
    Engine::Get().OnScreenResized().Subscribe(this, &Canvas::Fit);
}

void Canvas::OnGather(DrawOrder& order) {
    if (!IsEnabled()) {
        order.Fade(0);
    } else if (_overridesSorting) {
        // Tested before _isOutermost, so an outermost canvas that overrides goes this way too. An
        // inner one that does not override adds no group.
        order.GroupAtTop({_sortingLayer, _sortingOrder});
    } else if (_isOutermost) {
        order.Group({_sortingLayer, _sortingOrder});
    }
}

Vec2 Canvas::PixelSize() const {
    const Camera* camera = GetCamera();
    // At least one pixel each way, so that the scale is never zero when Fit divides by it.
    return Max(camera ? camera->PixelRect().Size() : Engine::Get().ScreenSize(), {1, 1});
}

void Canvas::Fit() {
    const SceneObject* parent = Object().Parent();
    // The search starts at the parent, or the canvas would find itself.
    _isOutermost = !parent || !parent->GetComponentInParent<Canvas>();
    if (!_isOutermost || _isInWorld) {
        return;
    }

    Transform& transform = GetTransform();
    const Vec2 size = PixelSize() / ScaleFactor();
    // The position set below is the camera's, so the pivot has to be the centre for the rectangle
    // to cover the view.
    transform.SetPivot({0.5f, 0.5f});
    transform.SetSize(size);
    if (const Camera* camera = GetCamera()) {
        transform.SetWorldScale(Vec2(camera->ViewSize().y / size.y));
        transform.SetRotation(camera->GetTransform().Rotation());
        transform.SetPosition(camera->GetTransform().Position());
    }
}

}  // namespace ottra
