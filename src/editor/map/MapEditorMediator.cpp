/*
 * Copies the rightmost curve point's x from the polygon manager to the field grid in each frame,
 * writing only when it differs and doing nothing while either is missing.
 */
#include "editor/map/MapEditorMediator.h"

#include "editor/map/FieldGrid.h"
#include "editor/map/MapEditorContext.h"
#include "editor/map/PolygonManager.h"

namespace ottra::editor::map {

void MapEditorMediator::OnFrame() {
    MapEditorContext* context = Context();
    if (!context || !context->GetPolygonManager() || !context->GetFieldGrid()) {
        return;
    }
    const float x = context->GetPolygonManager()->MaxRightPointX();
    if (context->GetFieldGrid()->MaxRightX() != x) {
        context->GetFieldGrid()->SetMaxRightX(x);
    }
}

}  // namespace ottra::editor::map
