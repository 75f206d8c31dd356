#pragma once

#include <string_view>

#include "engine/scene/Transform.h"

namespace ottra {

class FieldContext;
struct DataNode;
template <class T>
struct FieldCodec;

/// A point of a rectangle, written as fractions, "0.5 1", or by a name such as "center", "top" or "bottom-left".
struct RectPoint {
    Vec2 fraction{0.5f, 0.5f};
};

/// Written as "all", "horizontal vertical" or "left bottom right top".
struct Margins {
    Vec2 leftBottom;
    Vec2 rightTop;

    Vec2 Total() const { return leftBottom + rightTop; }
    Rect Shrink(const Rect& rect) const { return {rect.min + leftBottom, rect.max - rightTop}; }
};

template <>
struct FieldCodec<RectPoint> {
    static RectPoint Parse(std::string_view text, const FieldContext& context);
};

template <>
struct FieldCodec<Margins> {
    static Margins Parse(std::string_view text, const FieldContext& context);
};

/// The pose that an `<object>`'s attributes give: at, size, anchor, stretch, margin, pivot, scale, rotation and z.
Transform::Pose ReadPose(const DataNode& object);

}  // namespace ottra
