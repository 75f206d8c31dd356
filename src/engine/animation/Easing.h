#pragma once

#include "base/EnumNames.h"

namespace ottra {

/// How a track gets from one key to the next.
enum class eEase {
    SMOOTH,  ///< Gentle at both ends.
    LINEAR,
    IN,      ///< Gathers speed.
    OUT,     ///< Slows down.
    BACK,    ///< Shoots a little past the key and comes back.
    SPRING,  ///< Swings about the key.
    BOUNCE,  ///< Falls onto the key and bounces off it.
    STEP,    ///< Jumps at the key.
};

constexpr auto EnumNames(eEase) {
    return NamesInOrder<eEase>("smooth", "linear", "in", "out", "back", "spring", "bounce", "step");
}

/// The share of the way that is covered after the share `t` of the time: 0 at 0 and 1 at 1.
float Ease(eEase ease, float t);

}  // namespace ottra
