/*
 * Maps each id to one marker and answers position queries by asking that marker at the time of the
 * call, so a moving marker gives its current place.
 */
#include "game/view/hud/UIPositionMarkerManager.h"

#include "base/Assert.h"

namespace ottra::game {

Ref<IUIPositionMarker> UIPositionMarkerManager::Find(eConcreteUIPositionMarkers id) const {
    const auto found = _markers.find(id);
    // A missing entry and an empty reference are treated alike: both are reported, and the queries
    // then return nullopt.
    if (!Assert::Check(found != _markers.end() && found->second, "")) {
        return {};
    }
    return found->second;
}

std::optional<Vec2> UIPositionMarkerManager::TryGetUIPosition(eConcreteUIPositionMarkers id) const {
    const Ref<IUIPositionMarker> marker = Find(id);
    return marker ? marker->GetUIPosition() : std::nullopt;
}

std::optional<Vec2> UIPositionMarkerManager::TryGetWorldPosition(eConcreteUIPositionMarkers id) const {
    const Ref<IUIPositionMarker> marker = Find(id);
    return marker ? marker->GetWorldPosition() : std::nullopt;
}

void UIPositionMarkerManager::Push(eConcreteUIPositionMarkers id, Ref<IUIPositionMarker> marker) {
    // A duplicate id is reported, but the new marker still replaces the old one.
    Assert::Check(!_markers.contains(id), "");
    _markers[id] = std::move(marker);
}

void UIPositionMarkerManager::Pop(eConcreteUIPositionMarkers id) {
    // An unknown id is reported, and the erase then does nothing.
    Assert::Check(_markers.contains(id), "");
    _markers.erase(id);
}

}  // namespace ottra::game
