/*
 * BeginFrame moves the shared clocks on, then TakeFixedStep lets fixedNow catch up with now, one
 * step at a time.
 */
#include "engine/Time.h"

#include <algorithm>

namespace ottra {

constinit Time::State Time::_state;

void Time::SetScale(float scale) {
    _state.scale = std::max(scale, 0.0f);
}

void Time::Reset() {
    _state = {};
}

void Time::BeginFrame(float seconds) {
    _state.unscaledDelta = std::clamp(seconds, 0.0f, MAX_DELTA);
    _state.delta = _state.unscaledDelta * _state.scale;
    _state.unscaledNow += _state.unscaledDelta;
    _state.now += _state.delta;
    ++_state.frame;
}

bool Time::TakeFixedStep() {
    // From zero, a frame of 0.05 seconds gives two steps; the remaining 0.01 counts towards later
    // frames.
    if (_state.fixedNow + FIXED_DELTA > _state.now) {
        return false;
    }
    _state.fixedNow += FIXED_DELTA;
    return true;
}

}  // namespace ottra
