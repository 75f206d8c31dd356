#pragma once

#include "engine/scene/Component.h"
#include "game/view/cards/IBloodsuckerView.h"

namespace ottra::game::view {

/// What the attachment views share: an id, a draw order, and a place under their card.
class BloodsuckerView : public Component, public virtual IBloodsuckerView {
public:
    /// Called on a template: a copy under `parent`, at `positionMarker`'s local position if the kind sits there.
    Ref<IBloodsuckerView> Create(Transform& parent, int id, const Transform& positionMarker) const;

    int Id() const final { return _id; }
    void UpdateSortOrder(int sortOrder) final;
    void Destroy(std::optional<float> time = {}) final;
    void SetLayer(std::string_view layerName) final;
    void SetLayer(int layer) final;
    void InsertTo(Transform& parent) final;
    Vec2 Pos() const final;
    int SortingOrder() const final { return _sortingOrder; }

protected:
    /// The kind sets its renderers' orders from `sortOrder` up.
    virtual void OnUpdateSortOrder(int sortOrder) = 0;
    virtual void OnCreateMe() {}
    /// The view is about to go in `time` seconds.
    virtual void OnDestroyMe(float /*time*/) {}
    virtual bool IsUsePositionMarker() const { return true; }

private:
    void Init(int id, const Transform& positionMarker);

    int _id = 0;
    int _sortingOrder = 0;
};

}  // namespace ottra::game::view
