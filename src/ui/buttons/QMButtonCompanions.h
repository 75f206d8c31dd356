#pragma once

#include <string>
#include <vector>

#include "ui/buttons/QMButton.h"

namespace ottra {

/// A button that shows another picture while pressed, instead of shrinking.
class QMButtonChangeImage final : public QMButton {
public:
    static void Describe(Schema<QMButtonChangeImage>& schema);

    /// Each shows from the next press or release on.
    void SetNormalSprite(SpritePtr sprite) { _normalSprite = sprite; }
    void SetDownSprite(SpritePtr sprite) { _downSprite = sprite; }

private:
    void OnWake() override;
    void OnDown() override;
    void OnUp() override;

    SpritePtr _downSprite;
    SpritePtr _normalSprite;
};

/// Takes the pointer on behalf of a button elsewhere in the tree, and keeps itself over that button.
class QMButtonDelegator final : public Component, public IQMButton_forDelegator {
public:
    static void Describe(Schema<QMButtonDelegator>& schema);

    void SetButton(Ref<QMButton> button);
    /// A whole tap: press, click and release.
    void ForcedClick();
    const Event<>& ev_BeforeClick() const { return _beforeClick; }

    void OnPointerDown(const PointerEvent& event) override { Forward(&QMButton::OnPointerDown, event); }
    void OnPointerUp(const PointerEvent& event) override { Forward(&QMButton::OnPointerUp, event); }
    void OnPointerClick(const PointerEvent& event) override { Forward(&QMButton::OnPointerClick, event); }
    void OnPointerEnter(const PointerEvent& event) override { Forward(&QMButton::OnPointerEnter, event); }
    void OnPointerExit(const PointerEvent& event) override { Forward(&QMButton::OnPointerExit, event); }

private:
    void OnWake() override { SetButton(m_Button); }
    void OnFrame() override;
    void Forward(void (QMButton::*handler)(const PointerEvent&), const PointerEvent& event) const;

    Ref<QMButton> m_Button;
    Subscription _buttonClicks;
    Event<> _beforeClick;
};

/// Shows one button of a set at a time; a press on the old one carries over to the new.
class QMButtonSwitcher final : public Component {
public:
    static void Describe(Schema<QMButtonSwitcher>& schema);

    void EnableButton(const Ref<QMButton>& btn);
    /// Empty when all are hidden.
    Ref<QMButton> GetActiveButton() const;

private:
    void OnWake() override;

    std::vector<Ref<QMButton>> m_Buttons;
};

using IQMButtonSwitcher = QMButtonSwitcher;

/// Gives the button on its object a click sound of its own.
class QMSoundBtn final : public Component {
public:
    static void Describe(Schema<QMSoundBtn>& schema);

private:
    void OnStart() override;

    std::string m_SoundName = "button";
};

}  // namespace ottra
