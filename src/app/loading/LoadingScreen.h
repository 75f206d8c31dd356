#pragma once

#include "engine/scene/Component.h"

// The objects of the loading scene that are not services.

namespace ottra::app {

/// Starts the start-up sequence when it wakes. It must wake before the scene's `Loading` manager starts. A second one
/// in the scene removes itself and starts nothing.
class FirstInitInitiator final : public Component {
private:
    void OnWake() override;
    void OnDestroy() override;

    inline static Ref<FirstInitInitiator> m_Inst;
};

/// The root of the loading screen. It outlives the switch to the next scene and goes once that scene has loaded, so
/// that the screen never shows a gap. A newer one replaces it.
class LoadingUI final : public Component {
private:
    void OnWake() override;
    void OnDestroy() override;
    void OnLoadScene(Scene& scene);

    inline static Ref<LoadingUI> _Inst;
};

/// Plays the title tune.
class LoadingMusic final : public Component {
private:
    void OnWake() override;
};

/// Scales its object, keeping its shape, until it covers the parent's rectangle: for a picture behind everything,
/// whatever the window's shape.
class CoverParent final : public Component {
private:
    void OnLayout() override;
};

}  // namespace ottra::app
