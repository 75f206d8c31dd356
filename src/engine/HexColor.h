#pragma once

#include <optional>
#include <string_view>

#include "engine/Math.h"

namespace ottra {

/// Reads "#RRGGBB" or "#RRGGBBAA"; absent for anything else.
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace ottra
