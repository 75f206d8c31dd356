#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace ottra {

/// Shows the objects of some layers, without perspective, centred on its own object and turned with it.
///
/// Screen points are window pixels from the bottom left corner. Viewport points run from (0, 0) to (1, 1) across the
/// part of the window that the camera draws into.
class Camera final : public Component {
public:
    static void Describe(Schema<Camera>& schema);

    /// The running cameras in the order in which they draw: by depth, then by age.
    static const std::vector<Camera*>& All();
    /// The last one to draw that layer, and so the one to convert its objects' positions with; null when none does.
    static Camera* ForLayer(int layer);
    /// The camera of the layer "Default"; null when there is none.
    static Camera* Main() { return ForLayer(Layers::DEFAULT); }

    /// Half the height that it shows, in world units.
    float OrthographicSize() const { return _size; }
    void SetOrthographicSize(float size) { _size = size; }
    /// Degrees. Only stored.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    /// A camera of greater depth draws over one of less.
    int Depth() const { return _depth; }
    void SetDepth(int depth);

    bool Sees(int layer) const { return (_layerMask >> layer & 1U) != 0; }
    /// No names mean every layer, as it is to begin with.
    void SetLayers(const std::vector<std::string>& names);

    /// Drawn under all that the camera shows; clear to begin with.
    Color Background() const { return _background; }
    void SetBackground(Color color) { _background = color; }

    /// In fractions of the window; all of it to begin with.
    const Rect& Viewport() const { return _viewport; }
    void SetViewport(const Rect& viewport) { _viewport = viewport; }
    Rect PixelRect() const;
    /// Width over height.
    float Aspect() const;
    /// The width and height that it shows, in world units.
    Vec2 ViewSize() const { return Vec2(Aspect(), 1) * (2 * _size); }

    Affine WorldToScreenMatrix() const;
    Vec2 WorldToScreen(Vec2 point) const { return WorldToScreenMatrix().Point(point); }
    Vec2 ScreenToWorld(Vec2 point) const { return WorldToScreenMatrix().Inverse().Point(point); }
    Vec2 ViewportToScreen(Vec2 point) const { return PixelRect().At(point); }
    Vec2 ScreenToViewport(Vec2 point) const;
    Vec2 WorldToViewport(Vec2 point) const { return ScreenToViewport(WorldToScreen(point)); }
    Vec2 ViewportToWorld(Vec2 point) const { return ScreenToWorld(ViewportToScreen(point)); }

private:
    static constexpr std::uint32_t EVERY_LAYER = ~0U;

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    float _size = 768;
    float _fieldOfView = 60;
    int _depth = 0;
    std::vector<std::string> _layers;
    std::uint32_t _layerMask = EVERY_LAYER;
    Color _background = Color::CLEAR;
    Rect _viewport{{0, 0}, {1, 1}};
};

}  // namespace ottra
