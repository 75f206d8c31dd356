/*
 * Runs a lesson's callback when its button is tapped and, until the first tap, hands that button's
 * scale to a held scaler each frame. Setup supplies both, and the layout reaches OnButtonClick by
 * its handler name.
 */
#include "tutorial/player/LockArea.h"

#include "engine/schema/Schema.h"
#include "tutorial/ITutorialMarkerQMButton.h"
#include "ui/buttons/QMButton.h"

namespace ottra::tutorial {

void LockArea::Describe(Schema<LockArea>& schema) {
    schema.Inherit<Element>();
    schema.Required("button", &LockArea::_button);
    schema.Handler("OnButtonClick", &LockArea::OnButtonClick);
}

void LockArea::Setup(std::optional<Vec2> buttonSize, std::shared_ptr<IButtonScaler> scaler,
                     std::function<void()> onClick) {
    _onClick = std::move(onClick);
    _buttonScaler = std::move(scaler);
    if (buttonSize) {
        _button->ChangeSize(*buttonSize);
    } else {
        _button->Object().SetActive(false);
    }
}

void LockArea::OnButtonClick() {
    if (_buttonScaler) {
        // Ended before the callback runs; the reset also stops OnElementFrame from driving it.
        // Later taps still run the callback.
        _buttonScaler->Destroy();
        _buttonScaler.reset();
    }
    if (_onClick) {
        // The callback may end the showing and with it this element; keep it alive for the call.
        const std::function<void()> onClick = _onClick;
        onClick();
    }
}

void LockArea::OnElementFrame() {
    if (_buttonScaler && _button) {
        _buttonScaler->SetScale(_button->GetTransform().LocalScale().x);
    }
}

}  // namespace ottra::tutorial
