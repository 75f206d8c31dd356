/*
 * Raises the wired event straight from the pointer-down handler, once for each touch press; other
 * presses are ignored.
 */
#include "ui/buttons/SimpleButton.h"

#include "engine/schema/Schema.h"

namespace ottra {

void SimpleButton::Describe(Schema<SimpleButton>& schema) {
    schema.Field("onClick", &SimpleButton::m_OnClick);
}

void SimpleButton::OnPointerDown(const PointerEvent& event) {
    if (event.IsTouch()) {
        m_OnClick.Raise();
    }
}

}  // namespace ottra
