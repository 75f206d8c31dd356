#pragma once

#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/deferred/DefferedMethod.h"
#include "engine/scene/Instantiate.h"
#include "ui/motion/Interpolations.h"
#include "ui/window/Window.h"

namespace ottra {
class Image;
class Label;
}  // namespace ottra

namespace ottra::windows {

/// Builds a popup from its layout, which bears the class's name, and hands `init` with copies of the arguments to the
/// popup's window, which calls it once the window stack opens the popup. So `init` never runs inside this call.
///
///     return OpenPopup<WinLevelWindow>(&WinLevelWindow::Init, isTwoButtons, creditsCount, ..., std::move(clbk));
template <class T, class... Args>
Ref<T> OpenPopup(std::string_view layout, void (T::*init)(Args...), std::type_identity_t<Args>... args) {
    const Ref<T> popup = Instantiate<T>(layout);
    const typename DefferedMethod<Args...>::DifferedAction call = [popup, init](Args... values) {
        ((*popup).*init)(std::move(values)...);
    };
    popup->template GetComponent<Window>()->PushDifferedInit(DefferedMethod<Args...>(call, std::move(args)...));
    return popup;
}

/// Closes the popup's own window; only the first request counts.
void CloseOwnWindow(const Component& popup);

/// The usual answer of a button: the popup asks its window to close, then answers, if anybody listens. The window
/// closes later, so the answer may open the next popup at once.
template <class... Args>
void CloseAndAnswer(const Component& popup, const std::function<void(Args...)>& clbk,
                    std::type_identity_t<Args>... args) {
    CloseOwnWindow(popup);
    if (clbk) {
        clbk(std::move(args)...);
    }
}

/// Counts the label from `from` to `to` over `time` seconds along the curve, showing whole numbers cut toward zero,
/// on a motion of the popup's own that only the popup's end stops.
RoutineHandle CountUp(Component& popup, const Ref<Label>& label, float from, float to, float time,
                      eInterpolation curve = INTERPOLATE_TYPE_LINEAR);

/// Shows only the first `count` of the images in full colour; the others keep the colour that the layout gave them.
void ColourEarnedStars(const std::vector<Ref<Image>>& stars, int count);

}  // namespace ottra::windows
