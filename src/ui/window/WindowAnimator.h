#pragma once

#include "base/EnumNames.h"
#include "engine/scene/Component.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra {

class CanvasGroup;

enum class eWindowAnimationMode { OPEN, CLOSE, HIDE, SHOW };
constexpr auto EnumNames(eWindowAnimationMode) {
    return NamesInOrder<eWindowAnimationMode>("OPEN", "CLOSE", "HIDE", "SHOW");
}

/// A window's animation under way; an empty one is complete.
using WindowAnimateHandler = RoutineHandle;

/// How a window comes and goes. Its object needs a `CanvasGroup`. Hiding and showing are always instant.
class WindowAnimator : public Component {
public:
    WindowAnimateHandler Animate(eWindowAnimationMode mode, float time);

protected:
    /// Fades the window to `presence`, 0 or 1, while it shrinks or grows.
    WindowAnimateHandler Zoom(float from, float presence, float time);

    Ref<CanvasGroup> m_CanvasGroup;

private:
    void OnWake() override;
    virtual WindowAnimateHandler Open(float time) = 0;
    virtual WindowAnimateHandler Close(float time) = 0;

    CoroutineInterpolator m_AnimInter{this};
};

using IWindowAnimator = WindowAnimator;

/// Zooms in and out. A window without an animator gets this one.
class WindowAnimatorDefault final : public WindowAnimator {
    WindowAnimateHandler Open(float time) override;
    WindowAnimateHandler Close(float time) override;
};

/// Zooms in, and is gone at once.
class WindowAnimatorBounce final : public WindowAnimator {
    WindowAnimateHandler Open(float time) override;
    WindowAnimateHandler Close(float time) override;
};

/// For a window that makes its own entrance.
class WindowAnimatorWithoutAnim final : public WindowAnimator {
    WindowAnimateHandler Open(float time) override;
    WindowAnimateHandler Close(float time) override;
};

}  // namespace ottra
