#pragma once

#include <string>
#include <vector>

#include "engine/input/PointerHandlers.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/schema/WiredEvent.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra {

class Graphic;

/// All that a button hears from the pointer.
class IQMButton_forDelegator : public IPointerDownHandler,
                               public IPointerUpHandler,
                               public IPointerClickHandler,
                               public IPointerEnterHandler,
                               public IPointerExitHandler {};

/// The button of the interface layer. It shrinks while pressed, darkens while disabled and clicks audibly. It asks no
/// input lock: the lock layer keeps taps away from it.
///
/// It owns its object's scale and resets it to 1 whenever it is shown, so size a button by its rectangle.
class QMButton : public Component, public IQMButton_forDelegator {
public:
    static void Describe(Schema<QMButton>& schema);

    /// The click sound of buttons made from now on.
    inline static std::string DEFAULT_SOUND;

    /// Cancels every press under way; the release then clicks nothing.
    static void SendForcedMouseUp_toAll();

    /// Enables or disables the button. It stays in view either way.
    void SetActive(bool isActive);
    bool IsActive() const { return !m_IsDisabled; }
    void ChangeSize(Vec2 newSize);
    /// Empty for silence.
    void SetCustomSound(std::string soundName) { m_SoundName = std::move(soundName); }

    const Event<>& OnClick() const { return m_OnClick; }
    /// Comes first in every click by the pointer.
    const Event<>& ev_BeforeClick() const { return m_DelegatorBeforeClick; }
    /// Raises `OnClick` without sound or motion. False when the button is disabled.
    bool ForcedSendClick();

    void ScaleDown() { OnDown(); }
    void ScaleUp() { OnUp(); }
    /// Shows the button pressed or at rest.
    void ChangeState(bool isDown);
    /// Takes over the other button's scale and springs back from there.
    void FromAnotherButtonToNormalState(const QMButton& btn);

    Vec2 pr_WorldPos() const { return GetTransform().Position(); }
    /// In the button's own units.
    Vec2 pr_WorldSize() const { return GetTransform().Size(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnWake() override;
    virtual void OnDown();
    virtual void OnUp();

    bool m_IsScaleAnimActive = true;

private:
    struct ColorObj {
        Ref<Graphic> graphic;
        Color normalColor;
    };

    void OnEnable() override;
    void OnDestroy() override;

    bool Hears(const PointerEvent& event) const;
    void Release();
    void Click();
    Routine RepeatWhileHeld();
    void SpringTo(float scale);
    void SetScale(float scale);
    void ApplyHitArea(float coef);
    void ShowDisabled();
    void ShowEnabled();

    inline static std::vector<QMButton*> m_AllButtons;

    bool m_IsChangeColorOnDisableWithoutSprite = true;
    SpritePtr m_CustomDisableSprite;
    bool m_IsUseMultiClickOnDown = false;  ///< Clicks on the press, and again and again while held.
    int m_ColliderBorder = 0;              ///< Added to the width and the height that take taps.
    WiredEvent<> m_OnClick;

    std::string m_SoundName = DEFAULT_SOUND;
    Event<> m_DelegatorBeforeClick;
    CoroutineInterpolator m_ScaleInterp{this};
    RoutineHandle _repeating;
    Ref<Transform> m_ColliderTransform;  ///< Empty until the button has woken.
    std::vector<ColorObj> m_ObjectsWithColor;
    SpritePtr m_SavedNormalSprite;
    bool m_IsDisabled = false;
    bool m_IsMegaMainDown = false;  ///< A press began here and may still become a click.
    bool m_IsMainDown = false;      ///< That press is still held.
    bool m_IsDown = false;          ///< Shown pressed.
};

using IQMButton = QMButton;

}  // namespace ottra
