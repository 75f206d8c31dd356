/*
 * Takes down doomed objects and components in rounds. Each round runs destroy hooks until none is
 * left, has the scheduler forget the finished, and only then detaches and frees. What a hook or
 * destructor adds meanwhile is handled in the same `Bury`, by another pass or another round.
 */
#include "engine/scene/Graveyard.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Scheduler.h"

namespace ottra {

void Graveyard::AddAfter(SceneObject& object, float seconds) {
    _delayed.push_back({&object, Time::Now() + seconds});
}

void Graveyard::Bury() {
    DoomOverdue();
    // A hook may doom more, or add to what is going; so may a destructor.
    while (!_objects.empty() || !_components.empty()) {
        // Ends because `_isFinished` lets each component through only once; a pass that finds
        // nothing new returns false.
        while (RunHooks()) {
        }
        _scheduler.ForgetFinished();
        Free();
    }
}

void Graveyard::DoomOverdue() {
    for (const Delayed& delayed : _delayed) {
        if (delayed.object && delayed.due <= Time::Now()) {
            delayed.object->Destroy();
        }
    }
    std::erase_if(_delayed, [](const Delayed& delayed) { return !delayed.object; });
}

bool Graveyard::RunHooks() {
    // A copy, because hooks may add to `_components` or change the trees while the loop below
    // runs. The pointers stay good, as doomed components are freed only in `Free`.
    std::vector<Component*> going = _components;
    for (SceneObject* doomed : _objects) {
        doomed->Walk([&going](SceneObject& object) {
            object._isDying = true;
            for (Component& component : object.Components()) {
                going.push_back(&component);
            }
        });
    }

    bool hasRunAny = false;
    for (Component* component : going) {
        if (!component->_isFinished) {
            component->Finish();
            hasRunAny = true;
        }
    }
    return hasRunAny;
}

// The two local lists keep everything in memory until the function returns. So all lifetimes have
// ended before the first destructor runs, and no destructor finds a `Ref` to something half gone.
void Graveyard::Free() {
    std::vector<std::unique_ptr<Component>> components;
    const auto take = [&components](std::unique_ptr<Component>& component) {
        component->EndLifetime();
        component->_object = nullptr;
        components.push_back(std::move(component));
    };
    // Single components go before the trees: the walk below would clear `_object` and empty the
    // sibling list that this loop searches.
    for (Component* component : std::exchange(_components, {})) {
        auto& siblings = component->_object->_components;
        const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
        take(*place);
        siblings.erase(place);
    }

    std::vector<std::unique_ptr<SceneObject>> trees;
    // Every doomed object leaves its parent before any walk starts, so one that lies below another
    // doomed object is a tree of its own and is taken once.
    for (SceneObject* object : std::exchange(_objects, {})) {
        trees.push_back(object->LeaveParent());
    }
    for (const auto& tree : trees) {
        tree->Walk([&take](SceneObject& object) {
            object.EndLifetime();
            object._transform.EndLifetime();
            std::ranges::for_each(object._components, take);
            object._components.clear();
        });
    }
}

}  // namespace ottra
