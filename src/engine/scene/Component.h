#pragma once

#include <cstdint>

#include "base/Lifetime.h"
#include "base/Ref.h"
#include "engine/Time.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace ottra {

class DrawOrder;
template <class T>
class Schema;

/// The steps of a frame in which running components are called.
enum class eFrameStep : std::uint8_t { FIXED, FRAME, LATE_FRAME, LAYOUT };

/// A behaviour or a look, attached to a scene object. One that layouts can name has a default constructor, lists its
/// fields in `static void Describe(Schema<T>&)` and is added to the `ComponentRegistry`.
///
/// Its life: constructed, fields loaded, `OnWake`, `OnEnable`, `OnStart`, the frame hooks, `OnDisable`, `OnDestroy`.
/// It has no object yet in its constructor, and none any more in its destructor.
class Component : public virtual Lifetime {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    SceneObject& Object() const { return _object ? *_object : ThrowUnattached(); }
    Transform& GetTransform() const { return Object().GetTransform(); }

    /// On the same object; the other searches are the object's.
    template <class T>
    Ref<T> GetComponent() const {
        return Object().GetComponent<T>();
    }

    /// A disabled component gets no frame hooks and no pointer events, and is not drawn. Its routines go on.
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// Awake, enabled and on an active object.
    bool IsActiveAndEnabled() const { return _isRunning; }

    /// Removes this component alone at the end of the frame. `Object().Destroy()` removes the whole object.
    void DestroyComponent();

    /// Runs the routine's first step inside this call. It ends for good when the object is deactivated or destroyed;
    /// on an object that already is, it never starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Once, inside the call that makes the object or first activates it, also when disabled. References are set,
    /// but what they point to may not be awake yet.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, before the first frame hook, when everything made along with it is awake.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if it ever woke. Everything that goes in the same frame is still there.
    virtual void OnDestroy() {}

    /// The window gained or lost the focus, strictly by turns. Goes to every awake component of an active object.
    virtual void OnFocus(bool /*hasFocus*/) {}
    /// The program is about to destroy everything and end.
    virtual void OnQuit() {}

    /// An animation has written to a described field, so whatever was worked out from it is stale.
    virtual void OnFieldAnimated() {}

private:
    friend class ClipRig;
    friend class DrawOrder;
    friend class Graveyard;
    friend class SceneObject;
    friend class Scheduler;
    friend class TreeAssembler;

    // The frame hooks. These defaults take the component off the step's list, so a hook not overridden costs nothing.

    /// Every `Time::FIXED_DELTA` of scaled time.
    virtual void OnFixedStep() { Skip(eFrameStep::FIXED); }
    virtual void OnFrame() { Skip(eFrameStep::FRAME); }
    /// After every `OnFrame` and the routines.
    virtual void OnLateFrame() { Skip(eFrameStep::LATE_FRAME); }
    /// Last before drawing; for components that arrange rectangles.
    virtual void OnLayout() { Skip(eFrameStep::LAYOUT); }

    /// For the engine's drawing components: called, enabled or not, while the things to draw are lined up.
    virtual void OnGather(DrawOrder& /*order*/) {}

    void Skip(eFrameStep step) { _skippedSteps |= 1U << static_cast<unsigned>(step); }
    bool Skips(eFrameStep step) const { return (_skippedSteps >> static_cast<unsigned>(step) & 1U) != 0; }

    /// Calls whichever hooks are due now that the component or its object was switched.
    void Reconcile();
    /// Calls the last hooks.
    void Finish();
    [[noreturn]] static SceneObject& ThrowUnattached();

    SceneObject* _object = nullptr;
    unsigned _skippedSteps = 0;
    bool _isEnabled = true;
    bool _isAwake = false;
    bool _isRunning = false;  ///< Between `OnEnable` and `OnDisable`.
    bool _isStarted = false;
    bool _isDoomed = false;
    bool _isFinished = false;
    bool _mayHaveRoutines = false;
};

}  // namespace ottra
