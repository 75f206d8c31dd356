#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "ui/screen/GameViewport.h"

namespace ottra {

class Camera;

/// Sizes and places the table's camera so that a marked rectangle of the world fits the viewport, top edge to top edge.
/// The viewport's markers must be seen by a camera at the origin with a half height of 1024.
class GameResolutionManager final : public Component {
public:
    static void Describe(Schema<GameResolutionManager>& schema);

    /// World units to one unit of the interface layer.
    float Ratio() const;
    Ref<GameViewport> Viewport() const { return _gameUIResolution->Viewport(); }
    bool IsHorizontal() const;
    Vec2 WorldLU() const { return _leftUpWorldMarker->Position(); }
    Vec2 WorldRD() const { return _rightDownWorldMarker->Position(); }

    /// Raised around each fitting. There are two, a frame apart, after the start and after every change of the screen.
    const Event<>& OnPreUpdateResolution() const { return _onPreUpdateResolution; }
    const Event<>& OnUpdateResolution() const { return _onUpdateResolution; }

private:
    void OnStart() override;
    void OnLateFrame() override;
    void FitCamera();

    Ref<GameUIResolution> _gameUIResolution;
    Ref<Transform> _leftUpWorldMarker;
    Ref<Transform> _rightDownWorldMarker;
    Ref<Camera> _gameCamera;
    int _updateIterations = 1;
    Event<> _onPreUpdateResolution;
    Event<> _onUpdateResolution;
};

using IGameResolutionManager = GameResolutionManager;

}  // namespace ottra
