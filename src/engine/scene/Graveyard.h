#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace ottra {

class Scheduler;

/// Holds what has been told to go until the end of the frame, then takes it all down together. Internal to the engine.
class Graveyard {
public:
    explicit Graveyard(Scheduler& scheduler) : _scheduler(scheduler) {}

    void Add(SceneObject& object) { _objects.push_back(&object); }
    void Add(Component& component) { _components.push_back(&component); }
    void AddAfter(SceneObject& object, float seconds);

    /// Runs every destroy hook, then turns every `Ref` false, then frees the memory.
    void Bury();

private:
    struct Delayed {
        Ref<SceneObject> object;
        double due = 0;
    };

    void DoomOverdue();
    /// False when no hook was left to run.
    bool RunHooks();
    void Free();

    Scheduler& _scheduler;
    std::vector<SceneObject*> _objects;
    std::vector<Component*> _components;
    std::vector<Delayed> _delayed;
};

}  // namespace ottra
