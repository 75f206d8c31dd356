#pragma once

#include <optional>

#include "base/Ref.h"
#include "engine/Math.h"
#include "tutorial/ITutorialMarkerQMButton.h"
#include "tutorial/markers/eMarker.h"

namespace ottra::tutorial {

/// A screen object that a lesson may point at. Markers announce themselves to the `ITutorialMarkerManager`.
class ITutorialMarker {
public:
    virtual ~ITutorialMarker() = default;

    virtual eMarker MarkerType() const = 0;
    /// The object's world position.
    virtual Vec2 Pos() const = 0;
    /// The object's rectangle in its own units; absent for an object of no size.
    virtual std::optional<Vec2> RectSize() const = 0;
    /// `RectSize` times the object's world scale, axis by axis: its size as drawn.
    virtual std::optional<Vec2> RealRectSize() const = 0;
    /// Registers the marker now, or as soon as it has started, when its layout kept it from doing so by itself.
    virtual void RegisterInMarkerManager() = 0;

    /// The same marker seen as another of its interfaces; empty when it is none.
    template <class T>
    Ref<T> To() {
        return Ref<ITutorialMarker>(this).As<T>();
    }
};

}  // namespace ottra::tutorial
