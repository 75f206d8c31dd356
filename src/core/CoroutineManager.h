#pragma once

#include <utility>

#include "engine/scene/Component.h"

namespace ottra {

/// Lets a plain class run routines on some component. They end with that component, not with this handle, so a class
/// that can go first must stop its own. Cheap to copy.
class CoroutineManager {
public:
    explicit CoroutineManager(Ref<Component> behaviour) : _behaviour(std::move(behaviour)) {}

    /// Runs up to the first wait inside this call. Once the component is gone it starts nothing.
    RoutineHandle StartCoroutine(Routine routine) const {
        return _behaviour ? _behaviour->StartRoutine(std::move(routine)) : RoutineHandle();
    }
    void StopCoroutine(const RoutineHandle& handle) const { handle.Stop(); }

private:
    Ref<Component> _behaviour;
};

using ICoroutineManager = CoroutineManager;

}  // namespace ottra
