#pragma once

#include "engine/scene/Component.h"
#include "engine/schema/PoseAttributes.h"

namespace ottra {

/// Lines up its object's active children, each at its own size and whatever its scale, just before every drawing.
class LayoutGroup : public Component {
public:
    static void Describe(Schema<LayoutGroup>& schema);

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }

    /// The size that the children and the padding take up. Fits those children that follow their content.
    Vec2 Measure();
    /// Does it now, for code that needs the children's places before the frame is drawn.
    void Arrange();

protected:
    /// 0 is x and 1 is y.
    explicit LayoutGroup(int axis) : _axis(axis) {}

private:
    void OnLayout() override { Arrange(); }

    int _axis;
    float _spacing = 0;
    Margins _padding;
    RectPoint _align;           ///< Where the children gather when there is room to spare.
    bool _fillsAcross = false;  ///< Makes the children of a row as tall as it is, and those of a column as wide.
};

/// From left to right.
class HorizontalLayout final : public LayoutGroup {
public:
    HorizontalLayout() : LayoutGroup(0) {}
};

/// From top to bottom.
class VerticalLayout final : public LayoutGroup {
public:
    VerticalLayout() : LayoutGroup(1) {}
};

}  // namespace ottra
