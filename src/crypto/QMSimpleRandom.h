#pragma once

#include <cstdint>

namespace ottra {

/// The deal's random generator: two multiply-with-carry words, small enough to be saved with a level.
/// Saved games and level tuning depend on its exact sequence, so its known biases must stay.
class QMSimpleRandom {
public:
    /// A word of 0 would stay 0 for ever, so it leaves that half of the state as it is.
    void SetSeed(std::uint32_t u, std::uint32_t v);

    std::uint32_t GetUint();
    /// In [0, max). A `max` of 0 gives 0 without using up a draw.
    std::uint32_t GetUint_max(std::uint32_t max);
    /// In [0, 1]: the very largest draws round up to 1.
    float GetFloat_01();
    float GetFloatRange(float min, float max);

    std::uint32_t GetU() const { return _u; }
    std::uint32_t GetV() const { return _v; }
    QMSimpleRandom CloneMe() const { return *this; }

private:
    std::uint32_t _u = 521288629;
    std::uint32_t _v = 362436069;
};

using IQMSimpleRandom = QMSimpleRandom;

}  // namespace ottra
