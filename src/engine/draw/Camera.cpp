#include "engine/draw/Camera.h"

#include <algorithm>

#include "engine/schema/Schema.h"
#include "platform/Platform.h"

namespace ottra {
namespace {

constexpr float SMALLEST_SIZE = 1e-3f;

std::vector<Camera*>& Running() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("size", &Camera::_size);
    schema.Field("fieldOfView", &Camera::_fieldOfView);
    schema.Field("depth", &Camera::_depth);
    schema.Field("layers", &Camera::_layers);
    schema.Field("background", &Camera::_background);
    schema.Field("viewport", &Camera::_viewport);
}

const std::vector<Camera*>& Camera::All() {
    return Running();
}

Camera* Camera::ForLayer(int layer) {
    const auto found = std::find_if(All().rbegin(), All().rend(), [layer](Camera* each) { return each->Sees(layer); });
    return found != All().rend() ? *found : nullptr;
}

void Camera::SetDepth(int depth) {
    _depth = depth;
    if (std::erase(Running(), this) > 0) {
        OnEnable();
    }
}

void Camera::SetLayers(const std::vector<std::string>& names) {
    _layerMask = names.empty() ? EVERY_LAYER : 0;
    for (const std::string& name : names) {
        _layerMask |= 1U << Layers::Id(name);
    }
    _layers = names;
}

Rect Camera::PixelRect() const {
    const Vec2 window = platform::Current().window.Size();
    return Rect::FromSize(_viewport.min * window, Max(_viewport.Size() * window, {1, 1}));
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.Width() / pixels.Height();
}

Affine Camera::WorldToScreenMatrix() const {
    const Rect pixels = PixelRect();
    const float pixelsPerUnit = pixels.Height() / (2 * std::max(_size, SMALLEST_SIZE));
    return Affine::FromPose(pixels.Center(), -GetTransform().Rotation(), Vec2(pixelsPerUnit)) *
           Affine::FromPose(-GetTransform().Position());
}

Vec2 Camera::ScreenToViewport(Vec2 point) const {
    const Rect pixels = PixelRect();
    return (point - pixels.min) / pixels.Size();
}

void Camera::OnWake() {
    SetLayers(_layers);
}

void Camera::OnEnable() {
    Running().insert(std::ranges::upper_bound(Running(), _depth, {}, &Camera::Depth), this);
}

void Camera::OnDisable() {
    std::erase(Running(), this);
}

}  // namespace ottra
