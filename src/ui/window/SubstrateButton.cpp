/*
 * Turns touch clicks on its object into an event, and on waking can add a handler that brings in
 * the back key.
 */
#include "ui/window/SubstrateButton.h"

#include "engine/schema/Schema.h"
#include "ui/window/WindowExitHandler.h"

namespace ottra {

void SubstrateButton::Describe(Schema<SubstrateButton>& schema) {
    schema.Field("onClick", &SubstrateButton::m_OnClick);
    schema.Field("useWindowExitHandler", &SubstrateButton::m_IsUseWindowExitHandler);
}

void SubstrateButton::OnWake() {
    if (m_IsUseWindowExitHandler) {
        // On the back key this handler clicks the object, unless a Window sits on it too, which it
        // closes instead.
        Object().AddComponent<WindowExitHandler>();
    }
}

void SubstrateButton::OnPointerClick(const PointerEvent& event) {
    if (event.IsTouch()) {
        m_OnClick.Raise();
    }
}

}  // namespace ottra
