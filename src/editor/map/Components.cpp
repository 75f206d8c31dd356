/*
 * Ties each component class of the map builder to the name it is registered under.
 */
#include "editor/map/Components.h"

#include "editor/map/BuilderControls.h"
#include "editor/map/ChapterPaths.h"
#include "editor/map/CloudsGenerator.h"
#include "editor/map/DrawUtils.h"
#include "editor/map/EditorCameraController.h"
#include "editor/map/FieldGrid.h"
#include "editor/map/Map.h"
#include "editor/map/MapEditorContext.h"
#include "editor/map/MapEditorMediator.h"
#include "editor/map/MapImageBank.h"
#include "editor/map/Point.h"
#include "editor/map/Polygon.h"
#include "editor/map/PolygonManager.h"
#include "engine/schema/ComponentRegistry.h"

namespace ottra::editor::map {

// A new builder component needs its header above and a line here. The name need not match the
// class: FieldGrid, Map, EditorCameraController and BuilderControls are registered under other
// names, so renaming a class does not call for a new name, while changing a string affects
// whatever looks the component up by it.
void RegisterComponents(ComponentRegistry& registry) {
    registry.Add<MapEditorContext>("MapEditorContext");
    registry.Add<MapImageBank>("MapImageBank");
    registry.Add<FieldGrid>("MapFieldGrid");
    registry.Add<PolygonManager>("PolygonManager");
    registry.Add<Polygon>("Polygon");
    registry.Add<Point>("Point");
    registry.Add<MapEditorMediator>("MapEditorMediator");
    registry.Add<Map>("MapEditorMap");
    registry.Add<CloudsGenerator>("CloudsGenerator");
    registry.Add<DrawUtils>("DrawUtils");
    registry.Add<EditorCameraController>("MapCameraController");
    registry.Add<BuilderControls>("MapBuilderControls");
    registry.Add<ChapterPaths>("ChapterPaths");
}

}  // namespace ottra::editor::map
