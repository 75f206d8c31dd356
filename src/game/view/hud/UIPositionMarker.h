#pragma once

#include "core/DI.h"
#include "engine/scene/Component.h"
#include "game/view/hud/IUIPositionMarkerManager.h"
#include "ui/screen/CoordConverter.h"

namespace ottra::game {

/// A named point of the display, found through the marker manager for as long as the marker lives.
class UIPositionMarker final : public Component, public IUIPositionMarker {
public:
    static void Describe(Schema<UIPositionMarker>& schema);

    std::optional<Vec2> GetUIPosition() const override;
    std::optional<Vec2> GetWorldPosition() const override;

private:
    void OnStart() override;
    void OnDestroy() override;
    /// The marker stands on the interface layer rather than in the world.
    bool IsOnInterface() const;

    eConcreteUIPositionMarkers _id = eConcreteUIPositionMarkers::END_COMBO_BUTTON;
    DIVar<ICoordConverter> _coordConverter;
    DIVar<IUIPositionMarkerManagerWritable> _uiPositionMarkerManagerWritable;
};

}  // namespace ottra::game
