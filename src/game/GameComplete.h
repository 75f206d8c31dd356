#pragma once

#include <cstdint>

namespace ottra::game {

/// How a level ended.
enum class eGameComplete : std::uint8_t {
    NORMAL,  ///< The field was cleared, or the player ended the level.
    BLOW,    ///< A bomb went off.
};

}  // namespace ottra::game
