#include "tutorial/markers/ButtonScaler.h"

namespace ottra::tutorial {

TutorialMarkerQMButton::ButtonScaler::ButtonScaler(Transform& transform)
    : _transform(&transform), _sourceScale(transform.LocalScale()) {}

void TutorialMarkerQMButton::ButtonScaler::SetScale(float scale) {
    _scale = scale;
    // The button may go before the lesson lets go of its scaler.
    if (_transform) {
        _transform->SetLocalScale(_sourceScale * scale);
    }
}

void TutorialMarkerQMButton::ButtonScaler::Destroy() {
    if (_transform) {
        _transform->SetLocalScale(_sourceScale);
    }
    _transform = nullptr;
}

}  // namespace ottra::tutorial
