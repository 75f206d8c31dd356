/*
 * Adds variations and helpers around QMButton. One subclass swaps sprites by overriding OnDown and
 * OnUp, so the base class still decides when a press shows. The delegator passes pointer events on
 * to its target and re-raises the target's before-click event as its own. The switcher keeps no
 * record of the current button but reads it from which object is active.
 */
#include "ui/buttons/QMButtonCompanions.h"

#include <algorithm>

#include "base/Assert.h"
#include "engine/draw/Image.h"
#include "engine/resources/ResourceCodecs.h"
#include "engine/schema/Schema.h"

namespace ottra {

void QMButtonChangeImage::Describe(Schema<QMButtonChangeImage>& schema) {
    schema.Inherit<QMButton>();
    schema.Required("downSprite", &QMButtonChangeImage::_downSprite);
}

void QMButtonChangeImage::OnWake() {
    // Must come before the base OnWake, which may put the disabled sprite in place if the button
    // is already disabled; that one would then be kept as normal.
    _normalSprite = GetComponent<Image>()->GetSprite();
    m_IsScaleAnimActive = false;
    QMButton::OnWake();
}

void QMButtonChangeImage::OnDown() {
    GetComponent<Image>()->SetSprite(_downSprite);
}

void QMButtonChangeImage::OnUp() {
    GetComponent<Image>()->SetSprite(_normalSprite);
}

void QMButtonDelegator::Describe(Schema<QMButtonDelegator>& schema) {
    schema.Field("button", &QMButtonDelegator::m_Button);
}

void QMButtonDelegator::SetButton(Ref<QMButton> button) {
    // Ends the old subscription first, so that setting a button again does not raise the event
    // twice per click.
    _buttonClicks.Cancel();
    m_Button = std::move(button);
    if (m_Button) {
        // ForcedSendClick on the target skips this event, so it does not come through here.
        _buttonClicks = m_Button->ev_BeforeClick().Subscribe(this, [this] { _beforeClick.Raise(); });
    }
}

void QMButtonDelegator::ForcedClick() {
    OnPointerDown({});
    OnPointerClick({});
    OnPointerUp({});
}

void QMButtonDelegator::OnFrame() {
    if (m_Button) {
        GetTransform().SetPosition(m_Button->pr_WorldPos());
        GetTransform().SetSize(m_Button->pr_WorldSize());
    }
}

void QMButtonDelegator::Forward(void (QMButton::*handler)(const PointerEvent&), const PointerEvent& event) const {
    if (m_Button) {
        ((*m_Button).*handler)(event);
    }
}

void QMButtonSwitcher::Describe(Schema<QMButtonSwitcher>& schema) {
    schema.Required("buttons", &QMButtonSwitcher::m_Buttons);
}

void QMButtonSwitcher::OnWake() {
    for (const Ref<QMButton>& button : m_Buttons) {
        Assert::Check(button != nullptr, "QMButtonSwitcher.OnWake: button == null");
    }
}

void QMButtonSwitcher::EnableButton(const Ref<QMButton>& btn) {
    // Read before the loop, which hides the old button and would lose it. An empty `btn` hides
    // them all.
    const Ref<QMButton> previous = GetActiveButton();
    if (previous == btn) {
        return;
    }
    for (const Ref<QMButton>& button : m_Buttons) {
        if (button) {
            button->Object().SetActive(button == btn);
        }
    }
    if (previous && btn) {
        // Comes after the new button is shown, because its OnEnable resets the scale to 1 and
        // would wipe out the one taken over.
        btn->FromAnotherButtonToNormalState(*previous);
    }
}

Ref<QMButton> QMButtonSwitcher::GetActiveButton() const {
    // If several are shown, the first in the list counts as the active one.
    const auto shown = std::ranges::find_if(
        m_Buttons, [](const Ref<QMButton>& button) { return button && button->Object().IsActiveSelf(); });
    return shown != m_Buttons.end() ? *shown : nullptr;
}

void QMSoundBtn::Describe(Schema<QMSoundBtn>& schema) {
    schema.Field("sound", &QMSoundBtn::m_SoundName);
}

void QMSoundBtn::OnStart() {
    if (const auto button = GetComponent<QMButton>()) {
        button->SetCustomSound(m_SoundName);
    }
}

}  // namespace ottra
