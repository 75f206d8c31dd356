#include "engine/draw/Drawable.h"

#include "engine/draw/DrawOrder.h"
#include "engine/schema/Schema.h"

namespace ottra {

void Drawable::Describe(Schema<Drawable>& schema) {
    schema.Field("color", &Drawable::_color);
    schema.Field("grey", &Drawable::_grey);
    schema.Field("additive", &Drawable::_isAdditive);
    schema.Field("material", &Drawable::_material);
    schema.Field("sortingLayer", &Drawable::_sortingLayer);
    schema.Field("order", &Drawable::_sortingOrder);
}

void Drawable::OnGather(DrawOrder& order) {
    if (IsActiveAndEnabled()) {
        order.Add(*this, {_sortingLayer, _sortingOrder});
    }
}

void Graphic::Describe(Schema<Graphic>& schema) {
    schema.Inherit<Drawable>();
    schema.Field("raycastTarget", &Graphic::_isRaycastTarget);
}

}  // namespace ottra
