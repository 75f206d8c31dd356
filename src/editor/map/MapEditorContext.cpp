/*
 * Holds the references that tie the builder's components together and publishes itself as the
 * instance they look up.
 */
#include "editor/map/MapEditorContext.h"

#include "editor/map/DrawUtils.h"
#include "editor/map/FieldGrid.h"
#include "editor/map/Map.h"
#include "editor/map/MapImageBank.h"
#include "editor/map/PolygonManager.h"
#include "engine/schema/Schema.h"

namespace ottra::editor::map {

Ref<MapEditorContext> MapEditorContext::_inst;

void MapEditorContext::Describe(Schema<MapEditorContext>& schema) {
    schema.Required("fieldGrid", &MapEditorContext::_fieldGrid);
    schema.Required("mapImageBank", &MapEditorContext::_mapImageBank);
    schema.Required("polygonManager", &MapEditorContext::_polygonManager);
    schema.Required("map", &MapEditorContext::_map);
    schema.Required("drawUtils", &MapEditorContext::_drawUtils);
}

MapEditorContext* MapEditorContext::Inst() {
    return _inst.Get();
}

void MapEditorContext::OnWake() {
    _inst = this;
}

void MapEditorContext::OnFrame() {
    // Takes the place again once the published context is gone, but leaves a live one alone.
    // OnWake replaces whatever is there, so the last context to wake wins.
    if (!_inst) {
        _inst = this;
    }
}

}  // namespace ottra::editor::map
