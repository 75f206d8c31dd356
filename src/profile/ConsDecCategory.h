#pragma once

#include "base/EnumNames.h"

namespace ottra::profile {

/// What coins were spent on. `NONE` is for coins taken back by an undo, which the analytics leave out.
enum class eConsDecCategory { NONE, WILD, ADD5CARDS, ENTRY_LEVEL, REPLAY_LEVEL, UNDO, ENTRY_BOOSTS, BUILD_BUILDINGS };

constexpr auto EnumNames(eConsDecCategory) {
    return NamesInOrder<eConsDecCategory>("NONE", "WILD", "ADD5CARDS", "ENTRY_LEVEL", "REPLAY_LEVEL", "UNDO",
                                          "ENTRY_BOOSTS", "BUILD_BUILDINGS");
}

}  // namespace ottra::profile
