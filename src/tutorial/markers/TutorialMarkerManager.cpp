/*
 * Keeps the list of registered markers and raises an event as they come and go. Lookup runs from
 * the oldest entry and skips those whose object is gone.
 */
#include "tutorial/markers/TutorialMarkerManager.h"

#include <algorithm>

#include "tutorial/markers/ITutorialMarker.h"

namespace ottra::tutorial {

Ref<ITutorialMarker> TutorialMarkerManager::TryGetMarker(eMarker type) const {
    for (const Ref<ITutorialMarker>& marker : _markers) {
        if (marker && marker->MarkerType() == type) {
            return marker;
        }
    }
    return nullptr;
}

void TutorialMarkerManager::AddMarker(ITutorialMarker& marker) {
    const Ref<ITutorialMarker> ref(&marker);
    // A repeated registration raises no second event.
    if (std::ranges::find(_markers, ref) != _markers.end()) {
        return;
    }
    // Entries of objects that are gone without telling are dropped here, so that the list stays short.
    std::erase_if(_markers, [](const Ref<ITutorialMarker>& other) { return !other; });
    // Stored before the event, so that a listener can already find a marker of this kind through
    // TryGetMarker.
    _markers.push_back(ref);
    _onAddMarker.Raise(ref);
}

void TutorialMarkerManager::RemoveMarker(ITutorialMarker& marker) {
    const Ref<ITutorialMarker> ref(&marker);
    std::erase_if(_markers, [&](const Ref<ITutorialMarker>& other) { return !other || other == ref; });
    _onRemoveMarker.Raise(ref);
}

}  // namespace ottra::tutorial
