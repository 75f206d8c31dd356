/*
 * Keeps a component's hooks in step with its own switch and its object's active state. `Reconcile`
 * compares the wanted state with `_isRunning` and calls a hook only on a change. `Finish` ends
 * this for good: afterwards `Reconcile` and `StartRoutine` do nothing.
 */
#include "engine/scene/Component.h"

#include <stdexcept>
#include <utility>

#include "engine/Engine.h"
#include "engine/scene/Graveyard.h"
#include "engine/scene/RunHook.h"
#include "engine/scene/Scheduler.h"

namespace ottra {

Component::~Component() = default;

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    // Before waking only the flag is stored; a component disabled by then still gets `OnWake`, but
    // no `OnEnable`.
    if (_isAwake) {
        Reconcile();
    }
}

void Component::DestroyComponent() {
    if (!std::exchange(_isDoomed, true)) {
        Engine::Get().GetGraveyard().Add(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_isFinished || !Object().IsActiveInHierarchy()) {
        return {};
    }
    // Set before the call, because the routine's first step runs inside it and may itself call
    // `StopAllRoutines`.
    _mayHaveRoutines = true;
    return Engine::Get().GetScheduler().StartRoutine(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(_mayHaveRoutines, false)) {
        Engine::Get().GetScheduler().StopRoutinesOf(*this);
    }
}

void Component::Reconcile() {
    if (_isFinished) {
        return;
    }
    if (!_object->IsActiveInHierarchy()) {
        StopAllRoutines();
    } else if (!std::exchange(_isAwake, true)) {
        RunHook(*this, [this] { OnWake(); });
    }

    // Read afresh: waking may have switched the object or the component off again.
    const bool shouldRun = _isEnabled && _object->IsActiveInHierarchy();
    // The new state is stored before the hook runs. If `OnEnable` calls `SetEnabled(false)`, the
    // nested call sees true turn to false and runs `OnDisable` once.
    if (std::exchange(_isRunning, shouldRun) == shouldRun) {
        return;
    }
    if (shouldRun && !_isStarted) {
        Engine::Get().GetScheduler().QueueStart(*this);
    }
    RunHook(*this, [&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
    // Comes first, so that the hooks below can neither switch the component on again nor start
    // routines.
    _isFinished = true;
    if (std::exchange(_isRunning, false)) {
        RunHook(*this, [this] { OnDisable(); });
    }
    StopAllRoutines();
    if (_isAwake) {
        RunHook(*this, [this] { OnDestroy(); });
    }
}

SceneObject& Component::ThrowUnattached() {
    throw std::logic_error("A component has no object in its constructor or destructor: use OnWake or OnDestroy");
}

}  // namespace ottra
