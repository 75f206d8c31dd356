/*
 * Carries out what the attachment views have in common: copying from a template, placement, layer,
 * draw order and removal. Create runs on a template and hands the copy to Init, which ends in the
 * kind's OnCreateMe hook.
 */
#include "game/view/cards/attachments/BloodsuckerView.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/Layers.h"

namespace ottra::game::view {

Ref<IBloodsuckerView> BloodsuckerView::Create(Transform& parent, int id, const Transform& positionMarker) const {
    Ref<BloodsuckerView> view = Clone(*this, parent);
    view->Object().SetActive(true);
    view->GetTransform().SetLocalPosition({});
    view->Init(id, positionMarker);
    return view;
}

void BloodsuckerView::Init(int id, const Transform& positionMarker) {
    _id = id;
    if (IsUsePositionMarker()) {
        // The local position is copied as it is, so the marker should stand in the same parent
        // space as the view.
        GetTransform().SetLocalPosition(positionMarker.LocalPosition());
    }
    // Last, so that the hook finds the id and the place already set.
    OnCreateMe();
}

void BloodsuckerView::UpdateSortOrder(int sortOrder) {
    _sortingOrder = sortOrder;
    OnUpdateSortOrder(sortOrder);
}

// Without a time the object goes at once and OnDestroyMe is not called. With one, even 0, the kind
// starts its farewell and the object outlives it by no more than that time.
void BloodsuckerView::Destroy(std::optional<float> time) {
    if (!time) {
        Object().Destroy();
        return;
    }
    OnDestroyMe(*time);
    Object().DestroyAfter(*time);
}

void BloodsuckerView::SetLayer(std::string_view layerName) {
    SetLayer(Layers::Id(layerName));
}

void BloodsuckerView::SetLayer(int layer) {
    Object().SetLayerRecursively(Layers::Name(layer));
}

void BloodsuckerView::InsertTo(Transform& parent) {
    Object().SetParentKeepingWorld(parent);
}

Vec2 BloodsuckerView::Pos() const {
    return GetTransform().Position();
}

}  // namespace ottra::game::view
