/*
 * Keeps a stored on/off state and its mark's visibility in step: a left click flips both through
 * SetOn, then raises the event with the new value.
 */
#include "engine/widgets/Toggle.h"

#include "engine/schema/Schema.h"

namespace ottra {

void Toggle::Describe(Schema<Toggle>& schema) {
    schema.Required("mark", &Toggle::_mark);
    schema.Field("on", &Toggle::_isOn);
    schema.Field("onChanged", &Toggle::_onChanged);
}

void Toggle::SetOn(bool isOn) {
    _isOn = isOn;
    _mark->SetActive(isOn);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (event.button == eMouseButton::LEFT) {
        SetOn(!_isOn);
        _onChanged.Raise(_isOn);
    }
}

}  // namespace ottra
