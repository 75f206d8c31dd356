#pragma once

#include "engine/scene/Component.h"

// The objects of the loading scene that are not services.

namespace ottra {
class CanvasGroup;
}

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

/// Undoes the scale of the canvas that it sits in, for content measured in the canvas's parent's units.
class LoadingScale final : public Component {
public:
    static void Describe(Schema<LoadingScale>& schema);

private:
    void OnStart() override;

    Ref<Transform> m_SelfCanvas;
};

/// Plays the title tune.
class LoadingMusic final : public Component {
private:
    void OnWake() override;
};

/// A play button for builds that let the player leave the loading screen by hand. The start-up never shows it.
class LoadingPlayBtn final : public Component {
public:
    static void Describe(Schema<LoadingPlayBtn>& schema);

    /// Fades the button in, if there is one.
    static void Show();

    void OnPlayClick();

private:
    void OnWake() override { _inst = this; }

    Ref<SceneObject> _btn;
    Ref<CanvasGroup> _canvas;

    inline static Ref<LoadingPlayBtn> _inst;
};

/// The loading page of a build hosted by a social network's page: its English picture shows.
class OkLoading final : public Component {
public:
    static void Describe(Schema<OkLoading>& schema);

    /// Empty when there is none.
    static Ref<OkLoading> Inst() { return _inst; }
    void LoadingComplete() {}

private:
    void OnWake() override;
    void OnDestroy() override;

    Ref<SceneObject> _backgroundEn;
    Ref<SceneObject> _backgroundRu;
    Ref<SceneObject> _progressBar;  ///< Kept for the page's layout; nothing moves it.
    Ref<SceneObject> _state;

    inline static Ref<OkLoading> _inst;
};

/// Scales its object, keeping its shape, until it covers the parent's rectangle: for a picture behind everything,
/// whatever the window's shape. Its position moves the picture off the centre, to choose what is cropped.
class CoverParent final : public Component {
private:
    void OnLayout() override;
};

}  // namespace ottra::app
