#pragma once

#include "base/Event.h"
#include "base/Ref.h"
#include "tutorial/markers/eMarker.h"

namespace ottra::tutorial {

class ITutorialMarker;

/// The registry of markers on screen now, as lessons see it. It lives as long as the process, so the markers of every
/// scene and popup pass through it. A listener hears only of what comes and goes after it subscribed.
class ITutorialMarkerManager {
public:
    virtual ~ITutorialMarkerManager() = default;

    /// The first registered marker of that kind, or nothing.
    virtual Ref<ITutorialMarker> TryGetMarker(eMarker type) const = 0;
    virtual const Event<Ref<ITutorialMarker>>& OnAddMarker() const = 0;
    virtual const Event<Ref<ITutorialMarker>>& OnRemoveMarker() const = 0;
};

/// The registry as the markers see it.
class ITutorialMarkerManagerForMarkers {
public:
    virtual ~ITutorialMarkerManagerForMarkers() = default;

    /// A marker that is registered already is ignored.
    virtual void AddMarker(ITutorialMarker& marker) = 0;
    /// Tells of the removal even when the marker was not registered.
    virtual void RemoveMarker(ITutorialMarker& marker) = 0;
};

}  // namespace ottra::tutorial
