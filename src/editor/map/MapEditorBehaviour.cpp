/*
 * Gates the builder's drawing: a paint call reaches OnRenderObject only for the camera whose
 * object has the expected name, and only while the context has a draw helper. The helper holds the
 * painter just for that call.
 */
#include "editor/map/MapEditorBehaviour.h"

#include "editor/map/DrawUtils.h"
#include "editor/map/MapEditorContext.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Painter.h"

namespace ottra::editor::map {

MapEditorContext* MapEditorBehaviour::Context() {
    return MapEditorContext::Inst();
}

void MapEditorBehaviour::Draw(Painter& painter) {
    if (painter.GetCamera().Object().Name() != SCENE_CAMERA) {
        return;
    }
    MapEditorContext* context = Context();
    if (!context || !context->GetDrawUtils()) {
        return;
    }
    map::DrawUtils& drawUtils = *context->GetDrawUtils();
    drawUtils.Begin(painter);
    OnRenderObject(drawUtils);
    drawUtils.End();
}

}  // namespace ottra::editor::map
