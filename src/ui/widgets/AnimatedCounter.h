#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra {

/// Makes the label on its object count to each new value, with a sound when it rises.
class AnimatedCounter final : public Component {
public:
    static constexpr float UPDATE_TIME = 0.7f;  ///< Seconds of the longest count, before the multiplier.

    static void Describe(Schema<AnimatedCounter>& schema);

    /// The number on show, also in mid-count.
    std::int64_t Value() const { return _oldValue; }
    /// The first value, and any given while the object is off, is shown at once.
    void SetValue(std::int64_t value);
    void ForceSetValue(std::int64_t value);

    /// The caller's own way of writing the number; empty for the usual one.
    void SetStrategy(std::function<std::string(std::int64_t)> strategy) { _strategy = std::move(strategy); }

private:
    void Show(std::int64_t value);
    Routine PlayRiseSound(std::int64_t rise);

    bool _isUseBigNumberFormatter = false;
    float _timeMultiplier = 1;
    std::string _coinSoundName;
    bool _isFirstValue = true;
    std::int64_t _oldValue = 0;
    CoroutineInterpolator _valueInterpolator{this};
    std::function<std::string(std::int64_t)> _strategy;
};

}  // namespace ottra
