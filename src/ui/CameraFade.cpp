#include "ui/CameraFade.h"

#include <algorithm>

#include "base/Assert.h"
#include "engine/layout/CanvasGroup.h"
#include "engine/schema/Schema.h"
#include "ui/InputLock.h"

namespace ottra {
namespace {

constexpr auto FADE_IN_LOCK = "CAMERA_FADE_IN";
constexpr auto FADE_OUT_LOCK = "CAMERA_FADE_OUT";
constexpr auto SETTLING_LOCK = "FADE_OUT_TMP";
constexpr float REVEAL_TIME = 0.3f;
/// The cover's opacity below which its crest is gone: the crest leaves early in a reveal and comes late in a cover,
/// so that it never shows over the picture half seen through the cover.
constexpr float CREST_FROM = 0.85f;

}  // namespace

void CameraFade::Describe(Schema<CameraFade>& schema) {
    schema.Field("canvasGroup", &CameraFade::m_CanvasGroup);
    schema.Field("crest", &CameraFade::m_Crest);
}

void CameraFade::OnWakeAsInstance() {
    Assert::Check(m_CanvasGroup != nullptr, "");
}

void CameraFade::FadeIn(float time, std::function<void()> onFadeIn) {
    ShowCover(true);
    InputLock::UnLockAll(FADE_OUT_LOCK);
    InputLock::LockAll(FADE_IN_LOCK);
    Fade(0, 1, time, std::move(onFadeIn));
}

void CameraFade::FadeOut(float time, std::function<void()> onFadeOut) {
    InputLock::UnLockAll(FADE_IN_LOCK);
    InputLock::LockAll(FADE_OUT_LOCK);
    Fade(1, 0, time, [this, onFadeOut = std::move(onFadeOut)] {
        ShowCover(false);
        InputLock::UnLockAll(FADE_OUT_LOCK);
        if (onFadeOut) {
            onFadeOut();
        }
    });
}

void CameraFade::Fade(float from, float to, float time, std::function<void()> onComplete) {
    m_FadeInterp.Interpolate(
        from, to, time,
        [this](float alpha) {
            if (m_CanvasGroup) {
                m_CanvasGroup->SetAlpha(alpha);
            }
            if (m_Crest) {
                m_Crest->SetAlpha(std::clamp((alpha - CREST_FROM) / (1 - CREST_FROM), 0.0f, 1.0f));
            }
        },
        std::move(onComplete));
}

void CameraFade::ShowCover(bool isShown) {
    // Without a cover, reported on waking, the fades still keep their locks, their timing and their callbacks.
    if (m_CanvasGroup) {
        m_CanvasGroup->Object().SetActive(isShown);
    }
}

Routine CameraFadeOut::Reveal() {
    InputLock::LockAll(SETTLING_LOCK);
    co_await NextFrame{};
    co_await NextFrame{};
    InputLock::UnLockAll(SETTLING_LOCK);
    CameraFade::Inst()->FadeOut(REVEAL_TIME);
}

}  // namespace ottra
