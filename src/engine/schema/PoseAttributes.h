#pragma once

#include <string_view>

#include "engine/scene/Transform.h"
#include "engine/schema/DataNode.h"

namespace ottra {

/// A point of a rectangle as fractions: "0.5 1", or a name such as "center", "top" or "bottom-left".
Vec2 ParseRectPoint(std::string_view text, const DataPlace& place);

/// "all", "horizontal vertical" or "left bottom right top"; `min` holds left and bottom.
Rect ParseMargins(std::string_view text, const DataPlace& place);

/// The pose that an `<object>`'s attributes give: at, size, anchor, stretch, margin, pivot, scale, rotation and z.
Transform::Pose ReadPose(const DataNode& object);

}  // namespace ottra
