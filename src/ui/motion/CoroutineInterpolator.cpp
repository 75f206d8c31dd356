/*
 * Runs timed motions as routines that carry a progress from 0 to 1 and hand it to a report
 * function. Each interpolator shares a channel with its routines, holding the clock settings and
 * the current motion. A routine compares its own motion with the current one after every wait and
 * ends if they differ, so replacing or dropping a motion needs only a change of that pointer.
 * Unmanaged motions get a private channel that nobody else can change.
 */
#include "ui/motion/CoroutineInterpolator.h"

#include <algorithm>

namespace ottra {

// One motion's progress and callbacks. It knows nothing of clocks or routines: `Run` feeds it
// seconds.
class CoroutineInterpolator::Motion {
public:
    // A time of 0.5 gives a speed of 2 a second. Anything up to `INSTANT`, zero and negative times
    // included, starts at progress 1, which avoids the division and makes the first update the
    // last.
    Motion(float time, Report report, Callback onComplete)
        : _report(std::move(report)),
          _onComplete(std::move(onComplete)),
          _speed(time > INSTANT ? 1 / time : 0),
          _progress(time > INSTANT ? 0 : 1) {}

    bool IsActive() const { return _progress < 1; }

    void Update(float seconds) {
        // Capped so that the end value is met exactly: 0.9 plus 2 * 0.1 would be 1.1, and becomes
        // 1.
        _progress = std::min(_progress + _speed * seconds, 1.0f);
        // Asked first, because the report may force the completion itself.
        const bool isLastStep = !IsActive();
        if (_report) {
            _report(_progress);
        }
        if (isLastStep && _onComplete) {
            _onComplete();
        }
    }

    void ForcedComplete() {
        // A finished motion stays current in its channel until it is replaced, so this check keeps
        // its completion from running twice.
        if (IsActive()) {
            _progress = 1;
            // With progress at 1, a step of no time reports the end value and completes.
            Update(0);
        }
    }

private:
    static constexpr float INSTANT = 1e-4f;  ///< Seconds.

    Report _report;
    Callback _onComplete;
    float _speed;  ///< Progress a second.
    float _progress;
};

/// What an interpolator shares with its routines, which may outlast it by a step.
struct CoroutineInterpolator::Channel {
    std::shared_ptr<Motion> current;
    float timeScale = 1;
    eTime timeType = eTime::TIME_SCALED;

    // Read afresh at each step, so a new clock or scale also acts on a running motion. A scale of
    // 0.5 doubles the time left, and 0 holds the motion still.
    float StepTime() const {
        if (timeType == eTime::TIME_FIXED) {
            return Time::FIXED_DELTA * timeScale;
        }
        return (timeType == eTime::TIME_UNSCALED ? Time::UnscaledDelta() : Time::Delta()) * timeScale;
    }
};

CoroutineInterpolator::CoroutineInterpolator(Component* owner)
    : m_Owner(owner), _channel(std::make_shared<Channel>()) {}

CoroutineInterpolator::~CoroutineInterpolator() {
    // A suspended routine still owns the channel and its motion; finding no current motion, it
    // ends without calling back into the owner.
    Skip();
}

RoutineHandle CoroutineInterpolator::Timer(float time, Callback onComplete) {
    return Start(time, {}, std::move(onComplete));
}

void CoroutineInterpolator::Skip() {
    _channel->current.reset();
}

void CoroutineInterpolator::ForcedComplete() {
    // Detached before it completes, because the completion may start a new motion, which clearing
    // the slot afterwards would drop.
    if (const std::shared_ptr<Motion> motion = std::exchange(_channel->current, nullptr)) {
        motion->ForcedComplete();
    }
}

float CoroutineInterpolator::GetTimeScale() const {
    return _channel->timeScale;
}

void CoroutineInterpolator::SetTimeScale(float timeScale) {
    _channel->timeScale = timeScale;
}

void CoroutineInterpolator::SetScaledTime() {
    _channel->timeType = eTime::TIME_SCALED;
}

void CoroutineInterpolator::SetUnscaledTime() {
    _channel->timeType = eTime::TIME_UNSCALED;
}

void CoroutineInterpolator::SetFixedTime() {
    _channel->timeType = eTime::TIME_FIXED;
}

RoutineHandle CoroutineInterpolator::TimerUnmanaged(Component* owner, float time, Callback onComplete) {
    return StartUnmanaged(owner, time, {}, std::move(onComplete));
}

RoutineHandle CoroutineInterpolator::Start(float time, Report report, Callback onComplete) {
    return m_Owner->StartRoutine(
        Run(_channel, std::make_shared<Motion>(time, std::move(report), std::move(onComplete))));
}

RoutineHandle CoroutineInterpolator::StartUnmanaged(Component* owner, float time, Report report, Callback onComplete) {
    return owner->StartRoutine(
        Run(std::make_shared<Channel>(), std::make_shared<Motion>(time, std::move(report), std::move(onComplete))));
}

// Both pointers are taken by value, so the routine keeps channel and motion alive across its
// waits.
Routine CoroutineInterpolator::Run(std::shared_ptr<Channel> channel, std::shared_ptr<Motion> motion) {
    // Set before the first update: a motion without duration completes there, and one that its
    // callback starts must remain current.
    channel->current = motion;
    // Reports the start value, or the end value and completion if there is no duration.
    motion->Update(0);
    while (motion->IsActive()) {
        if (channel->timeType == eTime::TIME_FIXED) {
            co_await FixedStep{};
        } else {
            co_await EndOfFrame{};
        }
        // Checked after the wait and before any report. If B starts while A is at 0.4, A's routine
        // wakes, finds B current and returns, so A never completes.
        if (channel->current != motion) {
            co_return;
        }
        motion->Update(channel->StepTime());
    }
}

}  // namespace ottra
