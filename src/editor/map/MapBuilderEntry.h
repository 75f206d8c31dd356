#pragma once

#include <string_view>

namespace ottra::editor::map {

inline constexpr std::string_view MAP_BUILDER_SCENE = "MapBuilder";

/// Leaves the start-up for the map builder's scene.
void EnterMapBuilder();

}  // namespace ottra::editor::map
