/*
 * Watches the window's size, tells listeners when it changes, and lets fitters subscribe and
 * refit.
 */
#include "ui/screen/ResolutionManager.h"

#include "base/Assert.h"
#include "base/Numbers.h"
#include "platform/Platform.h"

namespace ottra {

int ResolutionManagerRuntime::Width() const {
    return RoundToInt(platform::Current().window.Size().x);
}

int ResolutionManagerRuntime::Height() const {
    return RoundToInt(platform::Current().window.Size().y);
}

bool ResolutionManagerRuntime::IsSafeAreaExist() const {
    const platform::Window& window = platform::Current().window;
    // Compares widths only, with one unit of tolerance, so insets at the top or bottom do not
    // count.
    return window.Size().x - window.SafeArea().Width() > 1;
}

void ResolutionManagerRuntime::OnWake() {
    ResolutionManager::Register(*this);
}

void ResolutionManagerRuntime::OnLateFrame() {
    if (_width != Width() || _height != Height()) {
        // Stored before raising, so that one change raises the event once.
        _width = Width();
        _height = Height();
        _onResolutionChange.Raise();
    }
}

void ResolutionManager::Register(IResolutionManager& inst) {
    Assert::Check(!_inst, "ResolutionManager");
    _inst = &inst;
}

void ScreenFitter::FollowScreen() {
    const auto fit = [this] { Fit(*ResolutionManager::Inst()); };
    ResolutionManager::Inst()->OnResolutionChange().Subscribe(this, fit);
    // The event reports changes only, so the first fit is made here; the manager must be
    // registered by then.
    fit();
}

}  // namespace ottra
