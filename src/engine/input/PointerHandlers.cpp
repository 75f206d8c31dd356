/*
 * Sends one object's running click handlers a click made by code, with the mouse's present
 * position as both its start and its end.
 */
#include "engine/input/PointerHandlers.h"

#include "engine/input/Dispatch.h"
#include "engine/input/Input.h"

namespace ottra {

bool SendClick(SceneObject& object) {
    // Asked before the dispatch, because a handler may disable its own component and would then no
    // longer be counted.
    const bool isHandled = Handles<IPointerClickHandler>(object);
    const Vec2 position = Input::MousePosition();
    Dispatch(&object, &IPointerClickHandler::OnPointerClick,
             PointerEvent{.position = position, .pressPosition = position, .hit = &object});
    return isHandled;
}

}  // namespace ottra
