/*
 * Turns pointer events into clicks, a springing scale and a hit area that holds its size under the
 * finger. A press sets two flags: the release clears m_IsMainDown, while the click consumes
 * m_IsMegaMainDown, so the two events may come in either order. In multi-click mode a routine
 * started by the press does the clicking instead. Disabling records colours and sprite before
 * altering them, and enabling puts them back. Before OnWake only the disabled flag changes, and
 * the look follows on waking.
 */
#include "ui/buttons/QMButton.h"

#include "engine/draw/Image.h"
#include "engine/input/HitArea.h"
#include "engine/resources/ResourceCodecs.h"
#include "engine/schema/Schema.h"
#include "ui/sound/SoundCutter.h"

namespace ottra {
namespace {

constexpr float CHANGE_TIME = 0.3f;
constexpr float PRESSED_SCALE = 0.9f;
constexpr float PRESSED_BORDER = 30;  ///< So that a drifting finger keeps the button.
constexpr float DARK_COEF = 0.8f;
constexpr float FIRST_REPEAT_DELAY = 1.0f;
constexpr float REPEAT_INTERVAL = 0.15f;

/// The copy of a button that has woken brings its own along.
SceneObject& HitAreaUnder(SceneObject& button) {
    constexpr auto NAME = "_collider";
    if (const Ref<SceneObject> copied = button.FindChild(NAME)) {
        return *copied;
    }
    SceneObject& area = SceneObject::Create(NAME, button);
    area.SetAsFirstSibling();
    area.GetTransform().FillParent();
    area.AddComponent<HitArea>();
    return area;
}

}  // namespace

void QMButton::Describe(Schema<QMButton>& schema) {
    schema.Field("onClick", &QMButton::m_OnClick);
    schema.Field("darkenWhenDisabled", &QMButton::m_IsChangeColorOnDisableWithoutSprite);
    schema.Field("disabledSprite", &QMButton::m_CustomDisableSprite);
    schema.Field("multiClickOnDown", &QMButton::m_IsUseMultiClickOnDown);
    schema.Field("scaleAnim", &QMButton::m_IsScaleAnimActive);
    schema.Field("colliderBorder", &QMButton::m_ColliderBorder);
}

void QMButton::SendForcedMouseUp_toAll() {
    for (QMButton* button : m_AllButtons) {
        if (button->IsActive()) {
            // Must be cleared as well, since Release leaves it set and a later OnPointerClick
            // would still click.
            button->m_IsMegaMainDown = false;
            button->Release();
        }
    }
}

void QMButton::OnWake() {
    m_AllButtons.push_back(this);
    m_ScaleInterp.SetUnscaledTime();
    m_ColliderTransform = &HitAreaUnder(Object()).GetTransform();
    // SetActive may have been called before waking, when it could only set the flag; the look is
    // caught up here.
    if (m_IsDisabled) {
        ShowDisabled();
    }
}

void QMButton::OnEnable() {
    if (IsActive()) {
        // Goes on to ApplyHitArea, so it needs the collider that OnWake looks up or creates.
        SetScale(1);
    }
}

void QMButton::OnDestroy() {
    // The list holds raw pointers, so a destroyed button must leave it before
    // SendForcedMouseUp_toAll walks it again.
    std::erase(m_AllButtons, this);
}

void QMButton::SetActive(bool isActive) {
    // More than a shortcut: a second ShowDisabled in a row would record the darkened colours as
    // the normal ones and darken them again.
    if (isActive == IsActive()) {
        return;
    }
    m_IsDisabled = !isActive;
    _repeating.Stop();
    if (m_ColliderTransform) {
        isActive ? ShowEnabled() : ShowDisabled();
    }
}

void QMButton::ChangeSize(Vec2 newSize) {
    GetTransform().SetSize(newSize);
    if (m_ColliderTransform) {
        ApplyHitArea(1);
    }
}

bool QMButton::ForcedSendClick() {
    if (m_IsDisabled) {
        return false;
    }
    m_OnClick.Raise();
    return true;
}

void QMButton::ChangeState(bool isDown) {
    // Acts only on a real change, so a pointer exit followed by a release springs back once.
    if (std::exchange(m_IsDown, isDown) != isDown) {
        isDown ? OnDown() : OnUp();
    }
}

void QMButton::FromAnotherButtonToNormalState(const QMButton& btn) {
    if (m_ColliderTransform && IsActive()) {
        GetTransform().SetLocalScale(btn.GetTransform().LocalScale());
        // Called directly because ChangeState would do nothing on a button whose m_IsDown is
        // already false, leaving it at the scale it took over.
        OnUp();
    }
}

bool QMButton::Hears(const PointerEvent& event) const {
    return IsActive() && event.IsTouch();
}

void QMButton::OnPointerDown(const PointerEvent& event) {
    if (!Hears(event)) {
        return;
    }
    m_IsMegaMainDown = true;
    m_IsMainDown = true;
    ChangeState(true);
    if (m_IsUseMultiClickOnDown) {
        _repeating.Stop();
        _repeating = StartRoutine(RepeatWhileHeld());
    }
}

void QMButton::OnPointerUp(const PointerEvent& event) {
    if (Hears(event)) {
        Release();
    }
}

void QMButton::OnPointerClick(const PointerEvent& event) {
    // Taking the flag here lets one press give at most one click, and ignores a click whose press
    // was cancelled or never began here.
    if (!Hears(event) || !std::exchange(m_IsMegaMainDown, false)) {
        return;
    }
    Release();
    // In multi-click mode the press has already clicked through RepeatWhileHeld.
    if (!m_IsUseMultiClickOnDown) {
        Click();
    }
}

void QMButton::OnPointerEnter(const PointerEvent& /*event*/) {
    // A finger sliding back shows the button pressed again, but only if its press began here and
    // is still held.
    if (IsActive() && m_IsMainDown) {
        ChangeState(true);
    }
}

void QMButton::OnPointerExit(const PointerEvent& /*event*/) {
    if (IsActive()) {
        // Changes the look alone; m_IsMainDown stays set so that OnPointerEnter can resume the
        // press.
        ChangeState(false);
    }
}

void QMButton::Release() {
    m_IsMainDown = false;
    ChangeState(false);
    _repeating.Stop();
}

void QMButton::Click() {
    m_DelegatorBeforeClick.Raise();
    m_OnClick.Raise();
    SoundCutter::PlaySound(m_SoundName);
}

// Clicks at once, again after 1 second and then every 0.15 seconds: roughly at 0, 1, 1.15 and 1.3.
// Release and SetActive stop it from outside.
Routine QMButton::RepeatWhileHeld() {
    // The first click may disable the button before anyone holds this routine's handle.
    for (float delay = FIRST_REPEAT_DELAY; IsActive(); delay = REPEAT_INTERVAL) {
        Click();
        co_await Seconds{delay};
    }
}

void QMButton::OnDown() {
    SpringTo(PRESSED_SCALE);
}

void QMButton::OnUp() {
    SpringTo(1);
}

// Starts from the current scale, so a release halfway through the shrinking turns back without a
// jump. With the animation off, neither scale nor hit area changes.
void QMButton::SpringTo(float scale) {
    if (m_IsScaleAnimActive) {
        m_ScaleInterp.Interpolate(
            GetTransform().LocalScale().x, scale, CHANGE_TIME, [this](float value) { SetScale(value); }, {},
            INTERPOLATE_TYPE_SPRING_063);
    }
}

void QMButton::SetScale(float scale) {
    GetTransform().SetLocalScale(scale);
    ApplyHitArea(scale);
}

void QMButton::ApplyHitArea(float coef) {
    // What takes taps keeps its size on screen while the picture shrinks by `coef`.
    const Vec2 size = GetTransform().Size();
    const float border = static_cast<float>(m_ColliderBorder) + (m_IsDown ? PRESSED_BORDER : 0);
    // The delta is on top of the button's own size, and the division undoes the scale. A width of
    // 100 with no collider border, pressed at 0.9, gives 130 / 0.9 - 100 = 44.4; the area is then
    // 144.4 wide and shows as 130. `coef` must not be zero.
    m_ColliderTransform->SetSizeDelta((size + border) / coef - size);
}

void QMButton::ShowDisabled() {
    const Ref<Image> swapped = m_CustomDisableSprite ? GetComponent<Image>() : nullptr;
    if (m_IsChangeColorOnDisableWithoutSprite) {
        for (const Ref<Graphic>& graphic : Object().GetComponentsInChildren<Graphic>(eInactive::INCLUDE)) {
            // The picture that gets the disabled sprite is not darkened as well.
            if (graphic != swapped) {
                const Color normal = graphic->GetColor();
                m_ObjectsWithColor.push_back({graphic, normal});
                // A channel of 0.5 becomes 0.4, while the alpha stays as it was.
                graphic->SetColor((normal * DARK_COEF).WithAlpha(normal.a));
            }
        }
    }
    if (swapped) {
        m_SavedNormalSprite = swapped->GetSprite();
        swapped->SetSprite(m_CustomDisableSprite);
    }
}

void QMButton::ShowEnabled() {
    // Emptying the record lets the next disabling start afresh. Colours set while the button was
    // disabled are overwritten.
    for (const ColorObj& recorded : std::exchange(m_ObjectsWithColor, {})) {
        // The graphic may have been destroyed since it was recorded.
        if (recorded.graphic) {
            recorded.graphic->SetColor(recorded.normalColor);
        }
    }
    if (m_SavedNormalSprite) {
        GetComponent<Image>()->SetSprite(std::exchange(m_SavedNormalSprite, {}));
    }
}

}  // namespace ottra
