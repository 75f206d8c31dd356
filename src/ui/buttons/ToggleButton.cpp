/*
 * Keeps one boolean in step with two content objects, of which one is shown at a time, and passes
 * it on to listeners. A click comes in through the handler and either flips the state or merely
 * reports it.
 */
#include "ui/buttons/ToggleButton.h"

#include "engine/schema/Schema.h"

namespace ottra {

void ToggleButton::Describe(Schema<ToggleButton>& schema) {
    schema.Required("offContent", &ToggleButton::_toggledContent);
    schema.Required("onContent", &ToggleButton::_untoggledContent);
    schema.Field("onToggle", &ToggleButton::_onToggle);
    schema.Field("toggleWithButtonPress", &ToggleButton::_toggleWithButtonPress);
    schema.Handler("OnButtonClick", &ToggleButton::OnButtonClick);
}

// The contents are switched before the event is raised, so a listener already finds the new state
// and look.
void ToggleButton::SetActive(bool isActive, bool triggerEvent) {
    _isActive = isActive;
    _toggledContent->SetActive(!isActive);
    _untoggledContent->SetActive(isActive);
    if (triggerEvent) {
        _onToggle.Raise(isActive);
    }
}

void ToggleButton::OnButtonClick() {
    if (_toggleWithButtonPress) {
        SetActive(!_isActive, true);
    } else {
        // With the state false, a click raises false and changes nothing; a listener that accepts
        // it can call `SetActive` with `triggerEvent` false to avoid a second event.
        _onToggle.Raise(_isActive);
    }
}

}  // namespace ottra
