/*
 * Drives components and routines through a frame. A queued component first passes through
 * RunStarts, which enters it in the lists that RunStep walks, while routines live in a list of
 * their own that RunRoutines resumes phase by phase. The lists hold plain pointers to components,
 * so ForgetFinished has to run before finished components are freed. Hooks may change the scene as
 * they run, so removal waits until a walk is over.
 */
#include "engine/scene/Scheduler.h"

#include "engine/Engine.h"
#include "engine/scene/RunHook.h"
#include "engine/scene/SceneManager.h"

namespace ottra {

// Several loops here go by index, because the game adds to the list while it is being walked.

void Scheduler::RunStarts() {
    for (std::size_t i = 0; i < _unstarted.size(); ++i) {
        Component& component = *_unstarted[i];
        // Skipped entries go in the clear below like the rest, so a component that is not running
        // now must be queued again to start.
        if (component._isStarted || !component._isRunning || component._isDoomed || component.Object().IsDestroyed()) {
            continue;
        }
        component._isStarted = true;
        // Joins all four lists; RunStep later takes it out of those whose step it skips.
        for (auto& step : _steps) {
            step.push_back(&component);
        }
        RunHook(component, [&] { component.OnStart(); });
    }
    _unstarted.clear();
}

void Scheduler::RunStep(eFrameStep step) {
    // The order must match the values of eFrameStep, which index this array and _steps alike.
    static constexpr std::array HOOKS{&Component::OnFixedStep, &Component::OnFrame, &Component::OnLateFrame,
                                      &Component::OnLayout};
    const auto hook = HOOKS[static_cast<std::size_t>(step)];
    auto& components = _steps[static_cast<std::size_t>(step)];
    for (Component* component : components) {
        if (component->_isRunning) {
            RunHook(*component, [&] { (component->*hook)(); });
        }
    }
    std::erase_if(components, [step](const Component* component) { return component->Skips(step); });
}

RoutineHandle Scheduler::StartRoutine(const Component& owner, Routine routine) {
    const auto task = std::make_shared<RoutineTask>(owner, std::move(routine));
    _routines.push_back(task);
    // Runs the first stretch at once, before the caller gets its handle. The local pointer keeps
    // the task alive if the list grows meanwhile.
    task->Step();
    return RoutineHandle(task);
}

void Scheduler::StopRoutinesOf(const Component& owner) {
    // The count is taken beforehand, so routines added during the walk are left running. Stopped
    // ones stay listed until RunRoutines erases them.
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i) {
        if (_routines[i]->BelongsTo(owner)) {
            _routines[i]->Stop();
        }
    }
}

void Scheduler::RunRoutines(eRoutinePhase phase) {
    // Arming comes first for the whole list, so a routine started by another's step is neither
    // armed nor resumed in this pass.
    for (const auto& task : _routines) {
        task->Arm(phase);
    }
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i) {
        _routines[i]->StepIfDue();
    }
    std::erase_if(_routines, [](const auto& task) { return task->IsOver(); });
}

void Scheduler::AnnounceFocus(bool hasFocus) {
    for (Component* component : AwakeComponents()) {
        RunHook(*component, [&] { component->OnFocus(hasFocus); });
    }
}

void Scheduler::AnnounceQuit() {
    for (Component* component : AwakeComponents()) {
        RunHook(*component, [&] { component->OnQuit(); });
    }
}

void Scheduler::ForgetFinished() {
    const auto isFinished = [](const Component* component) { return component->_isFinished; };
    std::erase_if(_unstarted, isFinished);
    for (auto& step : _steps) {
        std::erase_if(step, isFinished);
    }
}

// Gives a snapshot, so hooks that add or remove objects do not disturb the caller's loop.
std::vector<Component*> Scheduler::AwakeComponents() {
    std::vector<Component*> awake;
    Engine::Get().Scenes().Walk(
        [&awake](SceneObject& object) {
            for (Component& component : object.Components()) {
                if (component._isAwake) {
                    awake.push_back(&component);
                }
            }
        },
        eInactive::SKIP);
    return awake;
}

}  // namespace ottra
