#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/RoutineTask.h"

namespace ottra {

/// Knows whose turn it is: starts components, calls their frame hooks and resumes routines, each in the order in which
/// they began. Internal to the engine.
class Scheduler {
public:
    void QueueStart(Component& component) { _unstarted.push_back(&component); }
    /// Also starts what those starts bring to life.
    void RunStarts();
    void RunStep(eFrameStep step);

    RoutineHandle StartRoutine(const Component& owner, Routine routine);
    void StopRoutinesOf(const Component& owner);
    void RunRoutines(eRoutinePhase phase);

    void AnnounceFocus(bool hasFocus);
    void AnnounceQuit();

    /// Lets go of the components whose destroy hooks have run, before they are freed.
    void ForgetFinished();

private:
    static std::vector<Component*> AwakeComponents();

    std::vector<Component*> _unstarted;
    std::array<std::vector<Component*>, 4> _steps;  ///< By `eFrameStep`.
    std::vector<std::shared_ptr<RoutineTask>> _routines;
};

}  // namespace ottra
