/*
 * Turns two 32-bit state words into a stream of numbers; the bounded and float helpers reduce that
 * same raw draw, so an extra call shifts the results that follow.
 */
#include "crypto/QMSimpleRandom.h"

namespace ottra {

void QMSimpleRandom::SetSeed(std::uint32_t u, std::uint32_t v) {
    if (u != 0) {
        _u = u;
    }
    if (v != 0) {
        _v = v;
    }
}

std::uint32_t QMSimpleRandom::GetUint() {
    // The low half is multiplied and the high half is the carry: a word of 1 becomes 18000.
    _u = 18000 * (_u & 0xFFFF) + (_u >> 16);
    _v = 36969 * (_v & 0xFFFF) + (_v >> 16);
    return _u + (_v << 16);
}

std::uint32_t QMSimpleRandom::GetUint_max(std::uint32_t max) {
    return max == 0 ? 0 : GetUint() % max;
}

float QMSimpleRandom::GetFloat_01() {
    return static_cast<float>(GetUint()) * 0x1p-32f;
}

float QMSimpleRandom::GetFloatRange(float min, float max) {
    return min + (max - min) * GetFloat_01();
}

}  // namespace ottra
