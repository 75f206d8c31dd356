#pragma once

#include "base/Ref.h"
#include "engine/Math.h"
#include "platform/InputEvent.h"

namespace ottra {

class SceneObject;
using platform::eMouseButton;

/// Positions are window pixels from the bottom left corner.
struct PointerEvent {
    Vec2 position;
    Vec2 delta;  ///< Since the last frame.
    Vec2 pressPosition;
    eMouseButton button = eMouseButton::LEFT;
    float wheelNotches = 0;  ///< Positive away from the player.
    bool isDragging = false;
    Ref<SceneObject> hit;  ///< The topmost thing under the pointer now; may be empty.

    /// The left button stands for a finger.
    bool IsTouch() const { return button == eMouseButton::LEFT; }
};

// A component gets pointer events by deriving from these. The pointer hits the topmost graphic or `HitArea`; from its
// object an event climbs to the nearest one that handles it, and goes to each running handler there.
// Every mouse button presses, clicks and drags: a handler for the left one alone looks at `button`.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Goes to the object that was pressed, wherever the pointer is by then.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// Follows the release, if that is over the pressed object and nothing was dragged in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Entering and leaving are told to the hit object and to all above it, pressed or not.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// A drag begins once a held pointer has moved a little way. Another object that was pressed is released then.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    /// In each frame in which the pointer moves, the first one included.
    virtual void OnDrag(const PointerEvent& event) = 0;
    /// After the release.
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;
    virtual void OnWheel(const PointerEvent& event) = 0;
};

/// For a component on the object of a `Collider`, or above it. The left button's events go to the topmost such collider
/// even through the interface, just before the interface gets them.
class IColliderHandler {
public:
    virtual ~IColliderHandler() = default;
    virtual void OnColliderDown() {}
    /// Released over the collider that was pressed, however far the pointer went meanwhile. `OnColliderUp` follows.
    virtual void OnColliderClick() {}
    virtual void OnColliderUp() {}
};

/// Gives the click handlers on this very object a click that no pointer made. False when it has none.
bool SendClick(SceneObject& object);

}  // namespace ottra
