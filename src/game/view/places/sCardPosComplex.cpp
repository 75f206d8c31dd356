/*
 * Blends two card poses for Placement's layout, each part on its own, so a missing position does
 * not hold up scale or rotation.
 */
#include "game/view/places/sCardPosComplex.h"

#include <algorithm>

namespace ottra::game {

namespace {

template <class T>
std::optional<T> Blend(const std::optional<T>& from, const std::optional<T>& to, float t) {
    if (!from || !to) {
        return std::nullopt;
    }
    // From 350 to 10 degrees, halfway is 180.
    return *from + (*to - *from) * t;
}

}  // namespace

sCardPosComplex sCardPosComplex::Lerp(const sCardPosComplex& from, const sCardPosComplex& to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {
        .Pos = Blend(from.Pos, to.Pos, t), .Rot = Blend(from.Rot, to.Rot, t), .Scale = Blend(from.Scale, to.Scale, t)};
}

}  // namespace ottra::game
