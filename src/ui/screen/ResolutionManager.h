#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace ottra {

/// The screen that art and layouts are measured on, in units.
inline constexpr Vec2 DESIGN_SCREEN{2048, 1536};

/// The screen's size and orientation. It lives under the persistent root and wakes before its listeners.
class ResolutionManagerRuntime final : public Component {
public:
    /// Pixels, as they are now.
    int Width() const;
    int Height() const;
    /// Width over height.
    float Aspect() const { return static_cast<float>(Width()) / static_cast<float>(Height()); }
    float HeightOverWidth() const { return static_cast<float>(Height()) / static_cast<float>(Width()); }
    /// A square screen counts as horizontal.
    bool IsHorizontal() const { return Width() >= Height(); }
    /// Whether a notch takes some of the width.
    bool IsSafeAreaExist() const;

    /// Raised late in the first frame, and in every frame in which the size has changed.
    const Event<>& OnResolutionChange() const { return _onResolutionChange; }

private:
    void OnWake() override;
    void OnLateFrame() override;

    int _width = 0;
    int _height = 0;
    Event<> _onResolutionChange;
};

using IResolutionManager = ResolutionManagerRuntime;

class ResolutionManager {
public:
    static const Ref<IResolutionManager>& Inst() { return _inst; }
    static void Register(IResolutionManager& inst);

private:
    inline static Ref<IResolutionManager> _inst;
};

/// A component that adapts its object to the screen: when it wakes and after every change.
class ScreenFitter : public Component {
protected:
    void OnWake() override { FollowScreen(); }
    void FollowScreen();
    virtual void Fit(const IResolutionManager& screen) = 0;
};

}  // namespace ottra
