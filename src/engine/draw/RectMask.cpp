/*
 * Passes the object's world bounds to the draw order as a clip, but only while the component runs.
 */
#include "engine/draw/RectMask.h"

#include "engine/draw/DrawOrder.h"

namespace ottra {

void RectMask::OnGather(DrawOrder& order) {
    if (IsActiveAndEnabled()) {
        order.Clip(GetTransform().WorldBounds());
    }
}

}  // namespace ottra
