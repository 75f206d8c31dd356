#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Routine.h"

namespace ottra {

class Component;

/// The moments of a frame at which routines go on.
enum class eRoutinePhase { FIXED_STEP, UPDATE, END_OF_FRAME };

/// One started routine, with the routines that it is inside of and what it waits for. Internal to the engine.
class RoutineTask : public std::enable_shared_from_this<RoutineTask> {
public:
    RoutineTask(const Component& owner, Routine routine);

    bool BelongsTo(const Component& component) const { return _owner == &component; }
    bool IsOver() const { return _isOver; }

    /// Runs to the next wait, or to the end. What escapes the routine is logged as a fault and ends it.
    void Step();
    /// Notes whether the task waits for `phase` as that phase begins; a wait begun later is for its next round.
    void Arm(eRoutinePhase phase);
    /// Steps if armed and the wait is over.
    void StepIfDue();
    void Stop();

    // For the routine itself, as it suspends.
    void WaitFor(eRoutinePhase phase, std::function<bool()> condition = {});
    void WaitForTime(double (*clock)(), float seconds);
    void WaitForRoutine(const RoutineHandle& other);
    void Enter(Routine inner);
    void KeepError(std::exception_ptr error) { _error = std::move(error); }
    void RethrowError();

private:
    bool IsWaitOver();
    void ReleaseFrames();
    void StepWaiters();

    const Component* _owner;
    std::vector<Routine> _stack;  ///< The innermost routine is last.
    std::vector<std::weak_ptr<RoutineTask>> _waiters;
    std::exception_ptr _error;

    eRoutinePhase _phase = eRoutinePhase::UPDATE;
    std::int64_t _waitFrame = 0;
    std::function<bool()> _condition;

    bool _isWaiting = false;
    bool _isArmed = false;
    bool _isStepping = false;
    bool _isOver = false;
};

}  // namespace ottra
