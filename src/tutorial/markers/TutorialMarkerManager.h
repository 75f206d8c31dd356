#pragma once

#include <vector>

#include "base/Lifetime.h"
#include "tutorial/markers/ITutorialMarkerManager.h"

namespace ottra::tutorial {

/// Keeps the markers in the order they registered and tells the lessons of each one that comes or goes.
class TutorialMarkerManager final : public virtual Lifetime,
                                    public ITutorialMarkerManager,
                                    public ITutorialMarkerManagerForMarkers {
public:
    Ref<ITutorialMarker> TryGetMarker(eMarker type) const override;
    const Event<Ref<ITutorialMarker>>& OnAddMarker() const override { return _onAddMarker; }
    const Event<Ref<ITutorialMarker>>& OnRemoveMarker() const override { return _onRemoveMarker; }

    void AddMarker(ITutorialMarker& marker) override;
    void RemoveMarker(ITutorialMarker& marker) override;

private:
    std::vector<Ref<ITutorialMarker>> _markers;  ///< Without duplicates; a dead entry is one whose object is gone.
    Event<Ref<ITutorialMarker>> _onAddMarker;
    Event<Ref<ITutorialMarker>> _onRemoveMarker;
};

}  // namespace ottra::tutorial
