/*
 * Connects a coroutine's `co_await` to the `RoutineTask` that drives it. Each `await_transform`
 * tells the task what to wait for, then returns a `Pause` that suspends the frame, or lets it run
 * on when there is nothing to wait for. The promise's `_task` must therefore be set before the
 * body first runs.
 */
#include "engine/scene/Routine.h"

#include "engine/Time.h"
#include "engine/scene/RoutineTask.h"

namespace ottra {

using Promise = Routine::promise_type;

bool RoutineHandle::IsRunning() const {
    const auto task = _task.lock();
    return task && !task->IsOver();
}

void RoutineHandle::Stop() const {
    if (const auto task = _task.lock()) {
        task->Stop();
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old frame moves into `other` and is destroyed along with it, so nothing leaks and
    // self-assignment is harmless.
    std::swap(_frame, other._frame);
    return *this;
}

Routine::~Routine() {
    if (_frame) {
        _frame.destroy();
    }
}

// Throws inside the waiting coroutine, at its `co_await`, so the routine can catch the error
// there.
void Promise::Pause::await_resume() const {
    promise._task->RethrowError();
}

void Promise::unhandled_exception() {
    _task->KeepError(std::current_exception());
}

Promise::Pause Promise::await_transform(NextFrame /*wait*/) {
    _task->WaitFor(eRoutinePhase::UPDATE);
    return {*this};
}

Promise::Pause Promise::await_transform(EndOfFrame /*wait*/) {
    _task->WaitFor(eRoutinePhase::END_OF_FRAME);
    return {*this};
}

Promise::Pause Promise::await_transform(FixedStep /*wait*/) {
    _task->WaitFor(eRoutinePhase::FIXED_STEP);
    return {*this};
}

Promise::Pause Promise::await_transform(Seconds wait) {
    _task->WaitForTime(&Time::Now, wait.value);
    return {*this};
}

Promise::Pause Promise::await_transform(UnscaledSeconds wait) {
    _task->WaitForTime(&Time::UnscaledNow, wait.value);
    return {*this};
}

Promise::Pause Promise::await_transform(Until wait) {
    // Asked before any wait is registered: a condition that already holds costs no frame.
    if (wait.condition()) {
        return {*this, true};
    }
    _task->WaitFor(eRoutinePhase::UPDATE, std::move(wait.condition));
    return {*this};
}

Promise::Pause Promise::await_transform(const RoutineHandle& other) {
    // A default, ended or stopped handle counts as not running, so awaiting it goes straight on.
    if (!other.IsRunning()) {
        return {*this, true};
    }
    _task->WaitForRoutine(other);
    return {*this};
}

Promise::Pause Promise::await_transform(Routine inner) {
    // The inner routine is moved on to the task, since the parameter itself dies before the wait
    // is over.
    _task->Enter(std::move(inner));
    return {*this};
}

}  // namespace ottra
