#pragma once

#include "tutorial/markers/TutorialMarkerQMButton.h"

namespace ottra::tutorial {

/// Scales the marked button's transform from the scale it had when the scaler was made; z does not exist in 2D.
class TutorialMarkerQMButton::ButtonScaler final : public IButtonScaler {
public:
    explicit ButtonScaler(Transform& transform);

    float Scale() const override { return _scale; }
    void SetScale(float scale) override;
    void Destroy() override;

private:
    Ref<Transform> _transform;
    Vec2 _sourceScale;
    float _scale = 1.0f;
};

}  // namespace ottra::tutorial
