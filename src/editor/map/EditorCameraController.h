#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ottra {
class Camera;
}

namespace ottra::editor::map {

/// Zooms the builder's view with the mouse wheel and pans it while the middle button is held. Further cameras follow.
class EditorCameraController final : public Component {
public:
    static void Describe(Schema<EditorCameraController>& schema);

    /// Limits of the orthographic size, in world units.
    static constexpr float DISTANCE_MIN = 512;
    static constexpr float DISTANCE_MAX = 3072;
    /// Orthographic size lost for one unit of the wheel.
    static constexpr float ZOOM_SPEED = 1000;

private:
    void OnWake() override;
    void OnFrame() override;

    void Zoom();
    void Pan();

    std::vector<Ref<Camera>> _controlledCamera;
    bool _isDragging = false;
    Vec2 _oldPos;
    Vec2 _panOrigin;
    Ref<Camera> _camera;
};

}  // namespace ottra::editor::map
