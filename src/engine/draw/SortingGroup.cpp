/*
 * Opens a group in the draw order while the component runs, with the layer and order read afresh
 * at each gathering.
 */
#include "engine/draw/SortingGroup.h"

#include "engine/draw/DrawOrder.h"
#include "engine/schema/Schema.h"

namespace ottra {

void SortingGroup::Describe(Schema<SortingGroup>& schema) {
    schema.Field("sortingLayer", &SortingGroup::_sortingLayer);
    schema.Field("order", &SortingGroup::_sortingOrder);
}

void SortingGroup::OnGather(DrawOrder& order) {
    if (IsActiveAndEnabled()) {
        order.Group({_sortingLayer, _sortingOrder});
    }
}

}  // namespace ottra
