#include "engine/scene/RoutineTask.h"

#include "engine/Time.h"
#include "engine/scene/RunHook.h"

namespace ottra {
namespace {

/// Seconds. Sixty frames of a sixtieth must count as one second, whichever way they were rounded.
constexpr double TIMER_TOLERANCE = 1e-5;

}  // namespace

RoutineTask::RoutineTask(const Component& owner, Routine routine) : _owner(&owner) {
    Enter(std::move(routine));
}

void RoutineTask::Step() {
    _isWaiting = false;
    _isArmed = false;
    _condition = nullptr;

    _isStepping = true;
    while (!_isOver && !_isWaiting) {
        const Routine::Frame frame = _stack.back()._frame;
        frame.resume();
        if (frame.done()) {
            _stack.pop_back();
            _isOver |= _stack.empty();
        }
    }
    _isStepping = false;

    if (_isOver) {
        const bool hasFinished = _stack.empty();
        ReleaseFrames();
        RunHook(*_owner, [this] { RethrowError(); });
        if (hasFinished) {
            StepWaiters();
        }
    }
}

void RoutineTask::Arm(eRoutinePhase phase) {
    _isArmed = _phase == phase && (phase != eRoutinePhase::UPDATE || _waitFrame < Time::Frame());
}

void RoutineTask::StepIfDue() {
    if (_isArmed && !_isOver && IsWaitOver()) {
        Step();
    }
}

void RoutineTask::Stop() {
    if (!std::exchange(_isOver, true) && !_isStepping) {
        ReleaseFrames();
    }
}

void RoutineTask::WaitFor(eRoutinePhase phase, std::function<bool()> condition) {
    _isWaiting = true;
    _phase = phase;
    _waitFrame = Time::Frame();
    _condition = std::move(condition);
}

void RoutineTask::WaitForTime(double (*clock)(), float seconds) {
    WaitFor(eRoutinePhase::UPDATE, [clock, due = clock() + seconds - TIMER_TOLERANCE] { return clock() >= due; });
}

void RoutineTask::WaitForRoutine(const RoutineHandle& other) {
    // A routine that finishes hands over at once. Polling is for one that is stopped, which can happen anywhere.
    other._task.lock()->_waiters.push_back(weak_from_this());
    WaitFor(eRoutinePhase::UPDATE, [other] { return !other.IsRunning(); });
}

void RoutineTask::Enter(Routine inner) {
    inner._frame.promise()._task = this;
    _stack.push_back(std::move(inner));
}

void RoutineTask::RethrowError() {
    if (_error) {
        std::rethrow_exception(std::exchange(_error, nullptr));
    }
}

bool RoutineTask::IsWaitOver() {
    if (!_condition) {
        return true;
    }
    // The condition is the routine's own code: it may throw, or stop the routine whose locals it reads.
    bool holds = false;
    _isStepping = true;
    const bool hasAnswered = RunHook(*_owner, [&] { holds = _condition(); });
    _isStepping = false;
    if (_isOver || !hasAnswered) {
        _isOver = true;
        ReleaseFrames();
        return false;
    }
    return holds;
}

void RoutineTask::ReleaseFrames() {
    _condition = nullptr;
    while (!_stack.empty()) {
        _stack.pop_back();
    }
}

void RoutineTask::StepWaiters() {
    for (const auto& weak : std::exchange(_waiters, {})) {
        if (const auto waiter = weak.lock(); waiter && !waiter->_isOver) {
            waiter->Step();
        }
    }
}

}  // namespace ottra
