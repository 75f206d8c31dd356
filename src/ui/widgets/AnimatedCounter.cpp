/*
 * Counts a label from the number on show to a new one and plays a sound for a rise. SetValue works
 * out the duration and starts the interpolator, whose steps go through Show. Show also records the
 * number, so a call in mid-count carries on from what the player sees.
 */
#include "ui/widgets/AnimatedCounter.h"

#include "base/Numbers.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "ui/sound/SoundCutter.h"
#include "ui/strings/NumberFormat.h"

namespace ottra {
namespace {

constexpr float MIN_SPEED = 30;  ///< Units a second.
constexpr std::int64_t LARGE_RISE = 100;
constexpr int LARGE_RISE_SOUNDS = 3;
constexpr float SOUND_INTERVAL = 0.25f;

}  // namespace

void AnimatedCounter::Describe(Schema<AnimatedCounter>& schema) {
    schema.Field("groupDigits", &AnimatedCounter::_isUseBigNumberFormatter);
    schema.Field("timeMultiplier", &AnimatedCounter::_timeMultiplier);
    schema.Field("sound", &AnimatedCounter::_coinSoundName);
}

void AnimatedCounter::SetValue(std::int64_t value) {
    const std::int64_t old = _oldValue;
    // Subtracting as doubles avoids overflow between far-apart 64-bit values.
    const double distance = static_cast<double>(value) - static_cast<double>(old);
    // A change of 6 takes 6 / 30 = 0.2 s, and from 21 on the limit of 0.7 s applies. The exchange
    // clears the flag even when the object is off.
    const float time = std::exchange(_isFirstValue, false)
                           ? 0
                           : std::min(UPDATE_TIME, static_cast<float>(std::abs(distance)) / MIN_SPEED);
    if (!Object().IsActiveInHierarchy()) {
        Show(value);
        return;
    }
    // The lambda needs its own copy of the old value, because every Show overwrites _oldValue.
    // Halfway from 10 to 15 it shows 12.
    _valueInterpolator.Interpolate(0, 1, _timeMultiplier * time, [=, this](float progress) {
        Show(TruncateToInt<std::int64_t>(static_cast<double>(old) + distance * progress));
    });
    // A rise from zero or below is silent, which covers the usual first value.
    if (old >= 1 && value > old) {
        StartRoutine(PlayRiseSound(value - old));
    }
}

void AnimatedCounter::ForceSetValue(std::int64_t value) {
    // Marking the value as the first again gives the count a duration of zero.
    _isFirstValue = true;
    SetValue(value);
}

void AnimatedCounter::Show(std::int64_t value) {
    _oldValue = value;
    // The caller's strategy takes precedence over digit grouping. The object must have a Label
    // either way.
    if (_strategy) {
        GetComponent<Label>()->SetText(_strategy(value));
    } else {
        GetComponent<Label>()->SetText(_isUseBigNumberFormatter ? BigNumberFormatter::Format(value)
                                                                : std::to_string(value));
    }
}

Routine AnimatedCounter::PlayRiseSound(std::int64_t rise) {
    // A rise of 100 plays one sound and a rise of 101 plays three, 0.25 s apart.
    for (int left = rise > LARGE_RISE ? LARGE_RISE_SOUNDS : 1; left > 0; --left) {
        SoundCutter::PlaySound(_coinSoundName);
        co_await Seconds{SOUND_INTERVAL};
    }
}

}  // namespace ottra
