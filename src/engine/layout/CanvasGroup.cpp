/*
 * Passes the group's alpha to the draw order as it is gathered; a disabled group fades nothing.
 */
#include "engine/layout/CanvasGroup.h"

#include "engine/draw/DrawOrder.h"
#include "engine/schema/Schema.h"

namespace ottra {

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
    schema.Field("alpha", &CanvasGroup::_alpha);
    schema.Field("blocksRaycasts", &CanvasGroup::_blocksRaycasts);
}

void CanvasGroup::OnGather(DrawOrder& order) {
    if (IsEnabled()) {
        // Clamped here as well, since the schema fills the field without SetAlpha.
        order.Fade(Clamp01(_alpha));
    }
}

}  // namespace ottra
