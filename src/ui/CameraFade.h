#pragma once

#include <functional>

#include "core/SceneSingleton.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra {

class CanvasGroup;

/// The full-screen cover behind which scenes are switched. Input is locked from the start of a `FadeIn` to the end of
/// the next `FadeOut`. A fade replaces a running one, whose callback is then never called.
class CameraFade final : public SceneSingleton<CameraFade> {
public:
    static void Describe(Schema<CameraFade>& schema);

    /// Covers the picture.
    void FadeIn(float time, std::function<void()> onFadeIn = {});
    /// Reveals it.
    void FadeOut(float time, std::function<void()> onFadeOut = {});

private:
    void OnWakeAsInstance() override;
    void Fade(float from, float to, float time, std::function<void()> onComplete);
    void ShowCover(bool isShown);

    Ref<CanvasGroup> m_CanvasGroup;
    Ref<CanvasGroup> m_Crest;  ///< Optional: the mark on the cover, shown only while the cover is nearly opaque.
    CoroutineInterpolator m_FadeInterp{this};
};

using ICameraFade = CameraFade;

/// Lifts the cover once its scene has had two frames to settle.
class CameraFadeOut final : public Component {
private:
    void OnStart() override { StartRoutine(Reveal()); }
    static Routine Reveal();
};

}  // namespace ottra
