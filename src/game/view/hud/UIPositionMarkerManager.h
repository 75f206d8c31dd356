#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "game/view/hud/IUIPositionMarkerManager.h"

namespace ottra::game {

/// Keeps the named points of the display by name.
class UIPositionMarkerManager final : public Component,
                                      public IUIPositionMarkerManager,
                                      public IUIPositionMarkerManagerWritable {
public:
    std::optional<Vec2> TryGetUIPosition(eConcreteUIPositionMarkers id) const override;
    std::optional<Vec2> TryGetWorldPosition(eConcreteUIPositionMarkers id) const override;
    void Push(eConcreteUIPositionMarkers id, Ref<IUIPositionMarker> marker) override;
    void Pop(eConcreteUIPositionMarkers id) override;

private:
    /// The live marker under that name, or none with a warning.
    Ref<IUIPositionMarker> Find(eConcreteUIPositionMarkers id) const;

    std::map<eConcreteUIPositionMarkers, Ref<IUIPositionMarker>> _markers;
};

}  // namespace ottra::game
