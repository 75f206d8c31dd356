#pragma once

#include "base/Ref.h"
#include "game/view/routing/IEventObjectBehaviour.h"

namespace ottra::game {

/// The scene's one receiver of pointer events for world objects. It picks the registered object drawn on top under the
/// pointer; it consults no input lock itself.
class IInputEventSystem : public virtual Lifetime {
public:
    /// Keyed by the behaviour's transform: a second behaviour on the same transform replaces the first.
    virtual void RegisterClick(Ref<IEventObjectBehaviourClick> behaviour) = 0;
    /// Removes whatever is registered under the behaviour's transform.
    virtual void UnregisterClick(const IEventObjectBehaviourClick& behaviour) = 0;
    virtual void RegisterDrag(Ref<IEventObjectBehaviourDrag> behaviour) = 0;
    virtual void UnregisterDrag(const IEventObjectBehaviourDrag& behaviour) = 0;
};

}  // namespace ottra::game
