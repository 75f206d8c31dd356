#include "ui/screen/GameResolutionManager.h"

#include "engine/draw/Camera.h"
#include "engine/schema/Schema.h"
#include "ui/screen/ResolutionManager.h"

namespace ottra {
namespace {

constexpr float INTERFACE_HALF_HEIGHT = 1024;
/// The second pass sees the interface as it was laid out for the new screen.
constexpr int PASSES_PER_CHANGE = 2;

}  // namespace

void GameResolutionManager::Describe(Schema<GameResolutionManager>& schema) {
    schema.Required("uiResolution", &GameResolutionManager::_gameUIResolution);
    schema.Required("leftUp", &GameResolutionManager::_leftUpWorldMarker);
    schema.Required("rightDown", &GameResolutionManager::_rightDownWorldMarker);
    schema.Required("camera", &GameResolutionManager::_gameCamera);
}

float GameResolutionManager::Ratio() const {
    const Ref<GameViewport> viewport = Viewport();
    const Vec2 ratios = (WorldRD() - WorldLU()) / (viewport->RightDown() - viewport->LeftUp());
    return std::max(ratios.x, ratios.y);
}

bool GameResolutionManager::IsHorizontal() const {
    return ResolutionManager::Inst()->IsHorizontal();
}

void GameResolutionManager::OnStart() {
    ResolutionManager::Inst()->OnResolutionChange().Subscribe(this, [this] { _updateIterations = PASSES_PER_CHANGE; });
    _updateIterations = PASSES_PER_CHANGE;
}

void GameResolutionManager::OnLateFrame() {
    if (_updateIterations > 0) {
        --_updateIterations;
        _onPreUpdateResolution.Raise();
        FitCamera();
        _onUpdateResolution.Raise();
    }
}

void GameResolutionManager::FitCamera() {
    const float ratio = Ratio();
    const Vec2 leftUp = _leftUpWorldMarker->LocalPosition();
    const Vec2 top((leftUp.x + _rightDownWorldMarker->LocalPosition().x) / 2, leftUp.y);
    _gameCamera->SetOrthographicSize(ratio * INTERFACE_HALF_HEIGHT);
    _gameCamera->GetTransform().SetPosition(top - ratio * Viewport()->CentreUp());
}

}  // namespace ottra
