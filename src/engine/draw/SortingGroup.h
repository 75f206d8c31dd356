#pragma once

#include "engine/scene/Component.h"

namespace ottra {

/// Keeps the drawables of its object, and of all below it, together: their own orders count only among themselves.
class SortingGroup final : public Component {
public:
    static void Describe(Schema<SortingGroup>& schema);

    int SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(int layer) { _sortingLayer = layer; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

private:
    void OnGather(DrawOrder& order) override;

    int _sortingLayer = 0;
    int _sortingOrder = 0;
};

}  // namespace ottra
