/*
 * Registers a point under its id on start, removes it on destruction, and reports its position in
 * either coordinate system.
 */
#include "game/view/hud/UIPositionMarker.h"

#include "engine/scene/Layers.h"
#include "engine/schema/Schema.h"

namespace ottra::game {

void UIPositionMarker::Describe(Schema<UIPositionMarker>& schema) {
    schema.Field("id", &UIPositionMarker::_id);
}

void UIPositionMarker::OnStart() {
    _uiPositionMarkerManagerWritable->Push(_id, Ref<IUIPositionMarker>(this));
}

void UIPositionMarker::OnDestroy() {
    if (_uiPositionMarkerManagerWritable) {
        _uiPositionMarkerManagerWritable->Pop(_id);
    }
}

bool UIPositionMarker::IsOnInterface() const {
    // The layer is read on each call, so an object moved to another layer is converted correctly
    // from then on.
    return Object().Layer() == Layers::Id("UI");
}

std::optional<Vec2> UIPositionMarker::GetUIPosition() const {
    const Vec2 pos = GetTransform().Position();
    // Only a marker in the world needs converting here; GetWorldPosition does the reverse.
    return IsOnInterface() ? pos : _coordConverter->MainToUI(pos);
}

std::optional<Vec2> UIPositionMarker::GetWorldPosition() const {
    const Vec2 pos = GetTransform().Position();
    return IsOnInterface() ? _coordConverter->UIToMain(pos) : pos;
}

}  // namespace ottra::game
