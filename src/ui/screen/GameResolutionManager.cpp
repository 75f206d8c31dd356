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
    const Ref<GameViewport> viewport = Viewport();
    const Vec2 leftUp = _leftUpWorldMarker->LocalPosition();
    const Vec2 rightDown = _rightDownWorldMarker->LocalPosition();
    _gameCamera->SetOrthographicSize(ratio * INTERFACE_HALF_HEIGHT);
    if (viewport->IsFitToBottom()) {
        // The edges that meet are the bottom ones, so the piles stay beside the buttons under them however tall
        // the screen is; what the table does not fill is left above it.
        const Vec2 bottom((leftUp.x + rightDown.x) / 2, rightDown.y);
        _gameCamera->GetTransform().SetPosition(bottom - ratio * Vec2(viewport->Centre().x, viewport->RightDown().y));
        return;
    }
    const Vec2 top((leftUp.x + rightDown.x) / 2, leftUp.y);
    _gameCamera->GetTransform().SetPosition(top - ratio * viewport->CentreUp());
}

}  // namespace ottra
