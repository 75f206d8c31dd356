#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/RunHook.h"

namespace ottra {

/// Whether the object has a running component that is a `Handler`.
template <class Handler>
bool Handles(const SceneObject& object) {
    for (Component& component : object.Components()) {
        if (component.IsActiveAndEnabled() && dynamic_cast<Handler*>(&component)) {
            return true;
        }
    }
    return false;
}

/// The nearest object from `start` upwards that handles any of these; null when there is none.
template <class... Handlers>
SceneObject* FindHandling(SceneObject* start) {
    while (start && !(Handles<Handlers>(*start) || ...)) {
        start = start->Parent();
    }
    return start;
}

/// The object that a press on `hit` goes to; null when there is none.
inline SceneObject* FindPressable(SceneObject* hit) {
    return FindHandling<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(hit);
}

/// Calls each running `Handler` of the object, which may be null. A fault in one does not keep the event from the next.
template <class Handler, class... Params, class... Args>
void Dispatch(const SceneObject* object, void (Handler::*function)(Params...), const Args&... args) {
    if (!object) {
        return;
    }
    for (Component& component : object->Components()) {
        if (auto* handler = dynamic_cast<Handler*>(&component); handler && component.IsActiveAndEnabled()) {
            RunHook(component, [&] { (handler->*function)(args...); });
        }
    }
}

}  // namespace ottra
