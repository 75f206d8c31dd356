/*
 * Lets a lesson press or scale the button on the marker's own object, which OnInitMe finds once at
 * the start.
 */
#include "tutorial/markers/TutorialMarkerQMButton.h"

#include "base/Assert.h"
#include "engine/schema/Schema.h"
#include "tutorial/markers/ButtonScaler.h"
#include "ui/buttons/QMButton.h"

namespace ottra::tutorial {

void TutorialMarkerQMButton::Describe(Schema<TutorialMarkerQMButton>& schema) {
    schema.Inherit<TutorialMarker>();
}

Vec2 TutorialMarkerQMButton::Pos() const {
    // Once destroyed, the marker answers with a default position and leaves its transform alone.
    return IsDestroyed() ? Vec2{} : TutorialMarker::Pos();
}

std::shared_ptr<IButtonScaler> TutorialMarkerQMButton::CreateScaler() {
    return std::make_shared<ButtonScaler>(GetTransform());
}

void TutorialMarkerQMButton::SimulateClick() {
    // A missing button and an unsent click both fail the check below.
    const bool isClicked = _button && _button->ForcedSendClick();
    Assert::Check(isClicked, "");
}

void TutorialMarkerQMButton::OnInitMe() {
    _button = GetComponent<QMButton>();
    Assert::Check(static_cast<bool>(_button), "");
}

}  // namespace ottra::tutorial
