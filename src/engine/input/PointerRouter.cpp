/*
 * Turns one frame's mouse state into calls on the handlers of scene objects. Route picks the
 * graphic under the pointer once into _hit, and hover, press, drag, release and wheel all work
 * from that one pick. Each button has a gesture of its own, filled by Press, followed by Drag and
 * emptied by Release, so a second button does not disturb the first. Objects remembered between
 * frames are held as Ref and fetched with Get when an event is sent.
 */
#include "engine/input/PointerRouter.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/input/Collider.h"
#include "engine/input/Dispatch.h"
#include "engine/input/Input.h"

namespace ottra {
namespace {

constexpr std::array BUTTONS{eMouseButton::LEFT, eMouseButton::RIGHT, eMouseButton::MIDDLE};

/// How far a held pointer may stray and still make a tap, as a share of the window's shorter side.
constexpr float DRAG_THRESHOLD = 0.02f;

// In a window of 1920 by 1080 the limit is 0.02 * 1080 = 21.6, and a stray of exactly that much is
// still a tap.
bool IsBeyondDragThreshold(Vec2 from, Vec2 to) {
    const Vec2 screen = Engine::Get().ScreenSize();
    return Distance(from, to) > DRAG_THRESHOLD * std::min(screen.x, screen.y);
}

bool HasButtonChanged(eMouseButton button) {
    return Input::WasMousePressed(button) || Input::WasMouseReleased(button);
}

SceneObject* ColliderHandlerUnderPointer() {
    const Collider* collider = Picker::PickCollider(Input::MousePosition());
    return collider ? FindHandling<IColliderHandler>(&collider->Object()) : nullptr;
}

}  // namespace

void PointerRouter::Route() {
    const bool hasMoved = Input::MouseDelta() != Vec2();
    // A frame without input leaves _hit and _hovered as they were, so an object that slides under
    // a resting pointer is entered only at the next input.
    if (!hasMoved && Input::Wheel() == 0 && std::ranges::none_of(BUTTONS, HasButtonChanged)) {
        return;
    }

    // Picked first: whatever a collider's handler puts on the screen was not under the pointer.
    _hit = _picker.PickGraphic(Input::MousePosition());
    RouteToColliders();
    Hover();
    for (const eMouseButton button : BUTTONS) {
        // Press comes before Release, so a button that goes down and up within one frame still has
        // a filled gesture to click with. The frame of the press itself never drags.
        if (Input::WasMousePressed(button)) {
            Press(button);
        } else if (hasMoved) {
            Drag(button);
        }
        if (Input::WasMouseReleased(button)) {
            Release(button);
        }
    }
    if (Input::Wheel() != 0) {
        // The event is built from the left button's gesture, so its isDragging and pressPosition
        // tell of that button.
        Dispatch(FindHandling<IWheelHandler>(_hit.Get()), &IWheelHandler::OnWheel, EventOf(eMouseButton::LEFT));
    }
}

PointerEvent PointerRouter::EventOf(eMouseButton button) const {
    const Gesture& gesture = _gestures[static_cast<std::size_t>(button)];
    return {.position = Input::MousePosition(),
            .delta = Input::MouseDelta(),
            .pressPosition = gesture.pressPosition,
            .button = button,
            .wheelNotches = Input::Wheel() / Input::WHEEL_NOTCH,
            .isDragging = gesture.isDragging,
            .hit = _hit};
}

void PointerRouter::RouteToColliders() {
    if (Input::WasMousePressed()) {
        _pressedByCollider = ColliderHandlerUnderPointer();
        Dispatch(_pressedByCollider.Get(), &IColliderHandler::OnColliderDown);
    } else if (Input::WasMouseReleased()) {
        const SceneObject* pressed = std::exchange(_pressedByCollider, nullptr).Get();
        // The click needs the same handler under the pointer as at the press, and comes before the
        // up. The up goes to the pressed handler wherever the pointer is let go.
        if (pressed == ColliderHandlerUnderPointer()) {
            Dispatch(pressed, &IColliderHandler::OnColliderClick);
        }
        Dispatch(pressed, &IColliderHandler::OnColliderUp);
    }
}

// Compares the old chain of objects with the new one and tells only those that differ. Going from
// a label to an icon on the same button, the label exits and the icon enters, while the button and
// its parents hear nothing. All exits come before the first enter.
void PointerRouter::Hover() {
    std::vector<Ref<SceneObject>> before = std::exchange(_hovered, {});
    for (SceneObject* object = _hit.Get(); object; object = object->Parent()) {
        _hovered.emplace_back(object);
    }
    const PointerEvent event = EventOf(eMouseButton::LEFT);
    for (const Ref<SceneObject>& object : before) {
        if (std::ranges::count(_hovered, object) == 0) {
            Dispatch(object.Get(), &IPointerExitHandler::OnPointerExit, event);
        }
    }
    for (const Ref<SceneObject>& object : _hovered) {
        if (std::ranges::count(before, object) == 0) {
            Dispatch(object.Get(), &IPointerEnterHandler::OnPointerEnter, event);
        }
    }
}

void PointerRouter::Press(eMouseButton button) {
    Gesture& gesture = GestureOf(button);
    // The object to press and the one to drag are looked up apart and may differ, as with a button
    // inside a list that scrolls.
    gesture = {.pressPosition = Input::MousePosition(),
               .pressed = FindPressable(_hit.Get()),
               .dragged = FindHandling<IDragHandler>(_hit.Get()),
               .canClick = true};
    Dispatch(gesture.pressed.Get(), &IPointerDownHandler::OnPointerDown, EventOf(button));
}

void PointerRouter::Drag(eMouseButton button) {
    Gesture& gesture = GestureOf(button);
    // Also the way out for a button that is not held, since Release has emptied its gesture.
    if (!gesture.dragged) {
        return;
    }
    if (!gesture.isDragging) {
        if (!IsBeyondDragThreshold(gesture.pressPosition, Input::MousePosition())) {
            return;
        }
        gesture.isDragging = true;
        // Once begun, a drag rules out a click, even if the pointer returns to where it was
        // pressed.
        gesture.canClick = false;
        Dispatch(gesture.dragged.Get(), &IDragHandler::OnBeginDrag, EventOf(button));
        // When another object takes the drag, the pressed one gets its up now and is forgotten, so
        // that Release does not send it a second one.
        if (gesture.pressed != gesture.dragged) {
            Dispatch(std::exchange(gesture.pressed, nullptr).Get(), &IPointerUpHandler::OnPointerUp, EventOf(button));
        }
    }
    Dispatch(gesture.dragged.Get(), &IDragHandler::OnDrag, EventOf(button));
}

void PointerRouter::Release(eMouseButton button) {
    // Built before the gesture is emptied, or it would lose the press position and isDragging.
    const PointerEvent event = EventOf(button);
    const Gesture gesture = std::exchange(GestureOf(button), {});
    // Decided before the handlers below run, from the pick made at the start of the frame.
    const bool isClick = gesture.canClick && gesture.pressed == FindPressable(_hit.Get());
    Dispatch(gesture.pressed.Get(), &IPointerUpHandler::OnPointerUp, event);
    if (isClick) {
        Dispatch(gesture.pressed.Get(), &IPointerClickHandler::OnPointerClick, event);
    }
    if (gesture.isDragging) {
        Dispatch(gesture.dragged.Get(), &IDragHandler::OnEndDrag, event);
    }
}

}  // namespace ottra
