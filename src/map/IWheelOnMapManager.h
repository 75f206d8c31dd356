#pragma once

#include "base/Event.h"
#include "engine/Math.h"

namespace ottra::map {

/// The free wheels drawn above the buttons of the levels that carry one. A wheel's id is its level number.
class IWheelOnMapManager {
public:
    virtual ~IWheelOnMapManager() = default;
    /// Shows each wheel while its level is not yet opened.
    virtual void UpdateWheels() = 0;
    virtual void ActivateWheel(int wheelId) = 0;
    virtual void CompleteWheel(int wheelId) = 0;
    /// The origin, with a reported fault, for a wheel that the map lacks.
    virtual Vec2 GetWheelPosition(int wheelId) const = 0;
    virtual const Event<>& OnWheelActivated() const = 0;
    virtual const Event<int>& OnDisabledClick() const = 0;
};

}  // namespace ottra::map
