#pragma once

#include "engine/scene/Component.h"

namespace ottra {

class Camera;

/// Carries a position between the world and the interface layer so that it stays at the same place on screen.
class CoordConverter final : public Component {
public:
    static void Describe(Schema<CoordConverter>& schema);

    Vec2 MainToUI(Vec2 pos) const;
    Vec2 UIToMain(Vec2 pos) const;

private:
    Ref<Camera> _mainCamera;
    Ref<Camera> _uiCamera;
};

using ICoordConverter = CoordConverter;

}  // namespace ottra
