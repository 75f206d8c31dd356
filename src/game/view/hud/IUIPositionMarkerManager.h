#pragma once

#include <optional>

#include "base/EnumNames.h"
#include "base/Ref.h"
#include "engine/Math.h"

namespace ottra::game {

/// Named points of the head-up display.
enum class eConcreteUIPositionMarkers { END_COMBO_BUTTON = 0, _END = 1 };
constexpr auto EnumNames(eConcreteUIPositionMarkers) {
    return NamesInOrder<eConcreteUIPositionMarkers>("END_COMBO_BUTTON", "_END");
}

class IUIPositionMarker {
public:
    virtual ~IUIPositionMarker() = default;

    /// On the interface layer, and in the world; only x and y.
    virtual std::optional<Vec2> GetUIPosition() const = 0;
    virtual std::optional<Vec2> GetWorldPosition() const = 0;
};

/// Finds a named point; none, with a warning, when nothing has registered under that name.
class IUIPositionMarkerManager {
public:
    virtual ~IUIPositionMarkerManager() = default;

    virtual std::optional<Vec2> TryGetUIPosition(eConcreteUIPositionMarkers id) const = 0;
    virtual std::optional<Vec2> TryGetWorldPosition(eConcreteUIPositionMarkers id) const = 0;
};

/// How markers register and leave.
class IUIPositionMarkerManagerWritable {
public:
    virtual ~IUIPositionMarkerManagerWritable() = default;

    /// A second marker under a taken name replaces the first, with a warning.
    virtual void Push(eConcreteUIPositionMarkers id, Ref<IUIPositionMarker> marker) = 0;
    virtual void Pop(eConcreteUIPositionMarkers id) = 0;
};

}  // namespace ottra::game
