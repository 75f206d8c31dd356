#pragma once

#include "base/Lifetime.h"
#include "base/Ref.h"

namespace ottra {
class Transform;
}

namespace ottra::game {

class IDragBody;

/// An object that takes taps or drags through the scene's `IInputEventSystem`.
class IEventObjectBehaviour : public virtual Lifetime {
public:
    /// Its draw order: of several registered objects under the pointer, the highest takes the event.
    virtual int SortingOrder() const = 0;
    /// The transform it is registered under. Only a collider on exactly this transform picks it, not one on a child.
    virtual Transform& RegisteredTransform() const = 0;
};

class IEventObjectBehaviourClick : public virtual IEventObjectBehaviour {
public:
    virtual void OnMeClick() = 0;
};

class IEventObjectBehaviourDrag : public virtual IEventObjectBehaviour {
public:
    /// The body to move with the pointer, or none to refuse the drag.
    virtual Ref<IDragBody> OnDragBegin() = 0;
};

}  // namespace ottra::game
