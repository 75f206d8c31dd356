/*
 * Ties a marker's place in the registry to the life of its object, and reports that object's
 * position and size. OnStart runs OnInitMe and then registers, or leaves that to
 * RegisterInMarkerManager when the layout turned it off.
 */
#include "tutorial/markers/TutorialMarker.h"

#include "engine/schema/Schema.h"

namespace ottra::tutorial {

void TutorialMarker::Describe(Schema<TutorialMarker>& schema) {
    schema.Field("autoRegister", &TutorialMarker::_isAutoRegisterInTutorialMarkerManager);
    schema.Field("type", &TutorialMarker::_markerType);
}

Vec2 TutorialMarker::Pos() const {
    return GetTransform().Position();
}

std::optional<Vec2> TutorialMarker::RectSize() const {
    const Vec2 size = GetTransform().Size();
    // Only an object with neither width nor height counts as having no size; 100 by 0 is still
    // reported.
    if (size.x <= 0.0f && size.y <= 0.0f) {
        return std::nullopt;
    }
    return size;
}

std::optional<Vec2> TutorialMarker::RealRectSize() const {
    const std::optional<Vec2> size = RectSize();
    if (!size) {
        return std::nullopt;
    }
    return *size * GetTransform().WorldScale();
}

void TutorialMarker::RegisterInMarkerManager() {
    if (_isCanRegister) {
        Register();
    } else {
        // Before the start, this makes OnStart register the marker.
        _isAutoRegisterInTutorialMarkerManager = true;
    }
}

void TutorialMarker::OnStart() {
    OnInitMe();
    if (_isAutoRegisterInTutorialMarkerManager) {
        Register();
    } else {
        _isCanRegister = true;
    }
}

void TutorialMarker::OnDestroy() {
    // Raised before the removal is announced, so that listeners already see the marker as
    // destroyed.
    _isDestroyed = true;
    if (_markerManager) {
        _markerManager->RemoveMarker(*this);
    }
    OnDestroyMe();
}

void TutorialMarker::Register() {
    // Without the registry (a bare scene in a test or the workbench) there is nobody to tell.
    if (_markerManager) {
        _markerManager->AddMarker(*this);
    }
}

}  // namespace ottra::tutorial
