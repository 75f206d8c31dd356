/*
 * Plays a window's four transitions on its CanvasGroup and scale. Animate sends opening and
 * closing to the subclass and handles hiding and showing itself, by alpha alone. Callers wait on
 * the returned handle, and an empty one lets them go on at once.
 */
#include "ui/window/WindowAnimator.h"

#include "base/Assert.h"
#include "base/TypeName.h"
#include "engine/layout/CanvasGroup.h"

namespace ottra {
namespace {

// The scale at presence 0; halfway through a zoom the window stands at 0.9.
constexpr float CREATION_SCALE = 0.8f;

}  // namespace

void WindowAnimator::OnWake() {
    m_CanvasGroup = GetComponent<CanvasGroup>();
    // The bounce animator reports under the default one's name, as it shares its make-up.
    const bool isBounce = dynamic_cast<const WindowAnimatorBounce*>(this) != nullptr;
    Assert::Check(m_CanvasGroup != nullptr, "{}.OnWake: m_CanvasGroup == null",
                  isBounce ? "WindowAnimatorDefault" : TypeName(typeid(*this)));
}

WindowAnimateHandler WindowAnimator::Animate(eWindowAnimationMode mode, float time) {
    switch (mode) {
        case eWindowAnimationMode::OPEN: return Open(time);
        case eWindowAnimationMode::CLOSE: return Close(time);
        // Only the alpha changes, so the object stays active and keeps its scale while covered.
        case eWindowAnimationMode::HIDE: m_CanvasGroup->SetAlpha(0); return {};
        case eWindowAnimationMode::SHOW: m_CanvasGroup->SetAlpha(1); return {};
    }
    Assert::Check(false, "IWindowAnimator.Animate Not found case label: {}", mode);
    return {};
}

WindowAnimateHandler WindowAnimator::Zoom(float from, float presence, float time) {
    const auto show = [this](float value) {
        GetTransform().SetLocalScale(Lerp(CREATION_SCALE, 1.0f, value));
        m_CanvasGroup->SetAlpha(value);
    };
    return m_AnimInter.Interpolate(from, presence, time, show, {}, INTERPOLATE_TYPE_SIN_DECEL);
}

WindowAnimateHandler WindowAnimatorDefault::Open(float time) {
    return Zoom(0, 1, time);
}

WindowAnimateHandler WindowAnimatorDefault::Close(float time) {
    // Starting from the present alpha avoids a jump when the window is not fully opaque.
    return Zoom(m_CanvasGroup->Alpha(), 0, time);
}

WindowAnimateHandler WindowAnimatorBounce::Open(float time) {
    return Zoom(0, 1, time);
}

// An empty handle ends the closing at once, and the manager then destroys the window without a
// fade.
WindowAnimateHandler WindowAnimatorBounce::Close(float /*time*/) {
    return {};
}

// Only the scale is set; the alpha stays as the layout or the window's own entrance has it.
WindowAnimateHandler WindowAnimatorWithoutAnim::Open(float /*time*/) {
    GetTransform().SetLocalScale(1);
    return {};
}

WindowAnimateHandler WindowAnimatorWithoutAnim::Close(float /*time*/) {
    m_CanvasGroup->SetAlpha(0);
    return {};
}

}  // namespace ottra
