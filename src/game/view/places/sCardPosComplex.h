#pragma once

#include <optional>

#include "engine/Math.h"

namespace ottra::game {

/// Where a view card stands. Each part is optional: an absent part leaves that property of the card as it is.
struct sCardPosComplex {
    std::optional<Vec2> Pos;     ///< World position of the card's centre.
    std::optional<float> Rot;    ///< Degrees, anticlockwise.
    std::optional<float> Scale;  ///< Uniform.

    /// Part by part, present only where both ends have it. `t` is clamped to [0, 1], so an overshooting easing curve
    /// does not carry a card past its target; rotations are blended as plain numbers, without taking the short way.
    static sCardPosComplex Lerp(const sCardPosComplex& from, const sCardPosComplex& to, float t);

    bool operator==(const sCardPosComplex&) const = default;
};

}  // namespace ottra::game
