#pragma once

#include <unordered_map>

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "game/view/routing/IDragBody.h"
#include "game/view/routing/IInputEventSystem.h"

namespace ottra {
class Camera;
}

namespace ottra::game {

/// Hands the pointer's taps and drags to the registered world object drawn on top under it. It sits on a hit area
/// behind the interface, so whatever the interface covers, or an input lock shields, never reaches it.
class InputEventSystem final : public Component,
                               public IInputEventSystem,
                               public IPointerClickHandler,
                               public IPointerDownHandler,
                               public IPointerUpHandler,
                               public IDragHandler {
public:
    static void Describe(Schema<InputEventSystem>& schema);

    void RegisterClick(Ref<IEventObjectBehaviourClick> behaviour) override;
    void UnregisterClick(const IEventObjectBehaviourClick& behaviour) override;
    void RegisterDrag(Ref<IEventObjectBehaviourDrag> behaviour) override;
    void UnregisterDrag(const IEventObjectBehaviourDrag& behaviour) override;

    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    Vec2 ScreenToWorld(Vec2 screenPoint) const;

    Ref<Camera> _rayTraceCamera;  ///< The scene's main camera when unset.
    std::unordered_map<const Transform*, Ref<IEventObjectBehaviourClick>> _behavioursClick;
    std::unordered_map<const Transform*, Ref<IEventObjectBehaviourDrag>> _behavioursDrag;
    Ref<IEventObjectBehaviourDrag> _dragStartBehaviour;
    Vec2 _downPoint{};
    Ref<IDragBody> _draggerBody;
    Vec2 _draggerOffset{};  ///< The body's position less the pointer's, held through a drag.
};

}  // namespace ottra::game
