/*
 * Places active children one after another along _axis and aligns or stretches them across it.
 * Measure first fits the children that have a ContentFitter, which may measure groups of their
 * own, so sizes settle from the inside out. Arrange fits its own object before it reads the
 * rectangle to fill.
 */
#include "engine/layout/LayoutGroup.h"

#include <algorithm>

#include "engine/layout/ContentFitter.h"
#include "engine/schema/Schema.h"

namespace ottra {
namespace {

void FitToContent(const SceneObject& object) {
    ContentFitter* fitter = object.FindComponent<ContentFitter>();
    if (fitter && fitter->IsEnabled()) {
        fitter->Fit();
    }
}

}  // namespace

void LayoutGroup::Describe(Schema<LayoutGroup>& schema) {
    schema.Field("spacing", &LayoutGroup::_spacing);
    schema.Field("padding", &LayoutGroup::_padding);
    schema.Field("align", &LayoutGroup::_align);
    schema.Field("fillAcross", &LayoutGroup::_fillsAcross);
}

Vec2 LayoutGroup::Measure() {
    const int across = 1 - _axis;
    Vec2 total;
    float gap = 0;
    for (const SceneObject& child : Object().Children()) {
        if (child.IsActiveSelf()) {
            FitToContent(child);
            const Vec2 size = child.GetTransform().Size();
            total[_axis] += gap + size[_axis];
            total[across] = std::max(total[across], size[across]);
            // The gap is zero before the first active child only: three children of 10 with a
            // spacing of 2 take 34.
            gap = _spacing;
        }
    }
    return total + _padding.Total();
}

void LayoutGroup::Arrange() {
    FitToContent(Object());
    const float length = (Measure() - _padding.Total())[_axis];
    const Rect room = _padding.Shrink(GetTransform().LocalRect());
    const int across = 1 - _axis;
    const bool runsDown = _axis == 1;

    // In a room of 100, a length of 60 aligned at 0.5 starts 20 from the low edge.
    const float low = room.min[_axis] + (room.Size()[_axis] - length) * _align.fraction[_axis];
    float taken = 0;
    for (const SceneObject& child : Object().Children()) {
        if (!child.IsActiveSelf()) {
            continue;
        }
        Transform& transform = child.GetTransform();
        Vec2 size = transform.Size();
        if (_fillsAcross) {
            size[across] = room.Size()[across];
            transform.SetSize(size);
        }
        Vec2 corner = room.min + (room.Size() - size) * _align.fraction;
        // A column counts from its top, the high end of y: for a length of 34, three children of
        // 10 spaced by 2 start at 24, 12 and 0.
        corner[_axis] = low + (runsDown ? length - taken - size[_axis] : taken);
        // A transform is positioned by its pivot, so the pivot's share of the size is added to the
        // corner.
        transform.SetLocalPosition(corner + size * transform.Pivot());
        taken += size[_axis] + _spacing;
    }
}

}  // namespace ottra
