/*
 * Routes pointer events to world objects through two registries keyed by transform, one for taps
 * and one for drags. A press stores the drag target and the world point that was grabbed, the
 * start of the drag asks that target for a body, and later moves reposition the body until the
 * drag ends. The drag target is thus chosen at the press, even if the pointer has left it when the
 * drag begins. A tap is picked afresh at its own position, and is dropped while a body is held.
 */
#include "game/view/routing/InputEventSystem.h"

#include "engine/draw/Camera.h"
#include "engine/input/Collider.h"
#include "engine/schema/Schema.h"

namespace ottra::game {

namespace {

// Each pointer handler asks this first, so a middle-button event neither starts, moves nor ends a
// drag.
bool IsIgnored(const PointerEvent& event) {
    return event.button == eMouseButton::MIDDLE;
}

/// The registered object drawn on top of those whose collider holds the point, or none. Only a collider on the very
/// transform that was registered counts.
template <class Behaviour>
Ref<Behaviour> Pick(Vec2 worldPoint, const std::unordered_map<const Transform*, Ref<Behaviour>>& registry) {
    Ref<Behaviour> kept;
    for (const Ref<Collider>& hit : Collider::At(worldPoint)) {
        const auto found = registry.find(&hit->GetTransform());
        // A collider with no entry is passed over and does not block, so a registered object
        // beneath it can still be picked.
        if (found == registry.end() || !found->second) {
            continue;
        }
        // Strictly greater: of equal orders the first hit stays.
        if (!kept || found->second->SortingOrder() > kept->SortingOrder()) {
            kept = found->second;
        }
    }
    return kept;
}

}  // namespace

void InputEventSystem::Describe(Schema<InputEventSystem>& schema) {
    schema.Field("rayTraceCamera", &InputEventSystem::_rayTraceCamera);
}

void InputEventSystem::RegisterClick(Ref<IEventObjectBehaviourClick> behaviour) {
    _behavioursClick[&behaviour->RegisteredTransform()] = behaviour;
}

void InputEventSystem::UnregisterClick(const IEventObjectBehaviourClick& behaviour) {
    // The transform is asked for again here, so the behaviour must still report the one it was
    // registered under, or its entry stays.
    _behavioursClick.erase(&behaviour.RegisteredTransform());
}

void InputEventSystem::RegisterDrag(Ref<IEventObjectBehaviourDrag> behaviour) {
    _behavioursDrag[&behaviour->RegisteredTransform()] = behaviour;
}

void InputEventSystem::UnregisterDrag(const IEventObjectBehaviourDrag& behaviour) {
    _behavioursDrag.erase(&behaviour.RegisteredTransform());
}

void InputEventSystem::OnPointerClick(const PointerEvent& event) {
    if (IsIgnored(event) || _draggerBody) {
        return;
    }
    if (auto target = Pick(ScreenToWorld(event.position), _behavioursClick)) {
        target->OnMeClick();
    }
}

void InputEventSystem::OnPointerDown(const PointerEvent& event) {
    if (IsIgnored(event)) {
        return;
    }
    const Vec2 point = ScreenToWorld(event.position);
    if (auto target = Pick(point, _behavioursDrag)) {
        _dragStartBehaviour = target;
        _downPoint = point;
    }
}

void InputEventSystem::OnPointerUp(const PointerEvent& event) {
    if (!IsIgnored(event)) {
        // Forgets a press that never became a drag. A body already being dragged is kept, since
        // OnEndDrag is what lets go of it.
        _dragStartBehaviour = nullptr;
    }
}

void InputEventSystem::OnBeginDrag(const PointerEvent& event) {
    if (IsIgnored(event) || !_dragStartBehaviour) {
        return;
    }
    // Emptied before the call, so one press starts at most one drag. If the behaviour refuses, the
    // moves that follow find no body and do nothing.
    const auto behaviour = std::exchange(_dragStartBehaviour, nullptr);
    _draggerBody = behaviour->OnDragBegin();
    if (_draggerBody) {
        // Measured from the press and not from this event, so travel before the drag began is not
        // lost. A body at (5, 2) pressed at (4, 2) gets offset (1, 0), and a pointer now at (6, 3)
        // puts it at (7, 3).
        _draggerOffset = _draggerBody->Pos() - _downPoint;
        _draggerBody->SetPos(ScreenToWorld(event.position) + _draggerOffset);
    }
}

void InputEventSystem::OnDrag(const PointerEvent& event) {
    if (IsIgnored(event) || !_draggerBody) {
        return;
    }
    _draggerBody->SetPos(ScreenToWorld(event.position) + _draggerOffset);
    _draggerBody->OnDrag();
}

void InputEventSystem::OnEndDrag(const PointerEvent& event) {
    if (IsIgnored(event) || !_draggerBody) {
        return;
    }
    // The member is cleared first, so whatever OnDragEnd sets off already sees no drag under way.
    const auto body = std::exchange(_draggerBody, nullptr);
    body->SetPos(ScreenToWorld(event.position) + _draggerOffset);
    body->OnDragEnd();
}

Vec2 InputEventSystem::ScreenToWorld(Vec2 screenPoint) const {
    // With neither a set camera nor a main one, the screen point is used as the world point
    // unchanged.
    const Camera* camera = _rayTraceCamera ? _rayTraceCamera.Get() : Camera::Main();
    return camera != nullptr ? camera->ScreenToWorld(screenPoint) : screenPoint;
}

}  // namespace ottra::game
