#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace ottra {
class Camera;
}

/// The level editor's drawing aids. The map builder has classes of the same short names.
namespace ottra::editor::level::GameEditor {

/// Zooms the table with the mouse wheel and pans it with the middle button, keeping every listed camera with it.
class EditorCameraController final : public Component {
public:
    static constexpr float _distanceMin = 512;   ///< Smallest orthographic size: half the visible height.
    static constexpr float _distanceMax = 3072;  ///< Largest.
    static constexpr float ZOOM_SPEED = 1000;    ///< Orthographic size per unit of wheel.

    static void Describe(Schema<EditorCameraController>& schema);

    /// The size after a wheel movement: a positive amount zooms in.
    static float Zoomed(float size, float wheel);
    /// The camera's position after a pan that moved the pointer by `delta` of the view (0 to 1 across it). The view's
    /// aspect ratio is not applied to x.
    static Vec2 Panned(Vec2 oldPos, Vec2 delta, float orthographicSize);

private:
    void OnWake() override;
    void OnFrame() override;

    std::vector<Ref<Camera>> _controlledCamera;
    Ref<Camera> _mainCamera;
    Vec2 _oldPos{};
    Vec2 _panOrigin{};
    Ref<Camera> _camera;
};

}  // namespace ottra::editor::level::GameEditor
