/*
 * Runs the loading scene's own components: the trigger of the start-up, the screen's root, the
 * music, the play button and the scaling of pictures. Several keep a static reference to the
 * current instance, set on waking; they differ in whether the first or the newest object holds it.
 * The play button leaves through the same LeaveLoadingScene as the last start-up command, behind a
 * cover of its own.
 */
#include "app/loading/LoadingScreen.h"

#include <algorithm>
#include <cmath>

#include "app/loading/CompleteLoading.h"
#include "app/loading/StartupSequence.h"
#include "base/Assert.h"
#include "core/DI.h"
#include "core/loading/Loading.h"
#include "engine/Engine.h"
#include "engine/layout/CanvasGroup.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/schema/Schema.h"
#include "profile/Profile.h"
#include "ui/CameraFade.h"
#include "ui/motion/CoroutineInterpolator.h"
#include "ui/sound/SoundCutter.h"
#include "ui/sound/SoundManager.h"

namespace ottra::app {
namespace {

// Seconds.
constexpr float SHOW_PLAY_SECONDS = 0.15f;
constexpr float COVER_SECONDS = 0.3f;

}  // namespace

void FirstInitInitiator::OnWake() {
    // The first instance wins. A duplicate returns before touching m_Inst, and the comparison in
    // OnDestroy keeps its removal from clearing the first one's registration.
    if (m_Inst) {
        Object().Destroy();
        return;
    }
    m_Inst = this;
    StartFirstInitFromLoadingScene();
}

void FirstInitInitiator::OnDestroy() {
    if (m_Inst == this) {
        m_Inst = nullptr;
    }
}

void LoadingUI::OnWake() {
    if (_Inst) {
        // Here the newest wins, unlike in FirstInitInitiator. The old root may be destroyed after
        // _Inst has moved on, which is why OnDestroy compares before clearing.
        _Inst->Object().Destroy();
    }
    _Inst = this;
    SceneManager& scenes = Engine::Get().Scenes();
    scenes.KeepAcrossLoads(Object());
    scenes.OnSceneLoaded().Subscribe(this, &LoadingUI::OnLoadScene);
}

void LoadingUI::OnDestroy() {
    if (_Inst == this) {
        _Inst = nullptr;
    }
}

void LoadingUI::OnLoadScene(Scene& scene) {
    if (scene.Name() != Loading::GetLoadingSceneName()) {
        Object().Destroy();
    }
}

void LoadingScale::Describe(Schema<LoadingScale>& schema) {
    schema.Field("selfCanvas", &LoadingScale::m_SelfCanvas);
}

void LoadingScale::OnStart() {
    if (Assert::Check(static_cast<bool>(m_SelfCanvas), "")) {
        // A canvas scaled to 0.5 gives 2 here, and 0.5 times 2 brings the content back to 1. The x
        // scale stands for the whole canvas, so it must be non-zero and uniform.
        GetTransform().SetLocalScale(1 / m_SelfCanvas->LocalScale().x);
    }
}

void LoadingPlayBtn::Describe(Schema<LoadingPlayBtn>& schema) {
    schema.Required("btn", &LoadingPlayBtn::_btn);
    schema.Required("canvas", &LoadingPlayBtn::_canvas);
    schema.Handler("OnPlayClick", &LoadingPlayBtn::OnPlayClick);
}

void LoadingPlayBtn::Show() {
    if (!_inst) {
        return;
    }
    _inst->_btn->SetActive(true);
    // The fade starts from the present alpha, so a half-shown button continues from there. The
    // setter holds its own reference and does not go through _inst, which may change meanwhile.
    const Ref<CanvasGroup> canvas = _inst->_canvas;
    CoroutineInterpolator::InterpolateUnmanaged<float>(&*_inst, canvas->Alpha(), 1.0f, SHOW_PLAY_SECONDS,
                                                       [canvas](float alpha) { canvas->SetAlpha(alpha); });
}

void LoadingPlayBtn::OnPlayClick() {
    SoundCutter::PlaySound("ButtonClick");
    const bool isShowIntro = DI::Get<profile::IProfile>()->IsShowIntro();
    CameraFade::Inst()->FadeIn(COVER_SECONDS,
                               [isShowIntro] { LoadingCmd_CompleteLoading::LeaveLoadingScene(isShowIntro); });
}

void OkLoading::Describe(Schema<OkLoading>& schema) {
    schema.Required("backgroundEn", &OkLoading::_backgroundEn);
    schema.Required("backgroundRu", &OkLoading::_backgroundRu);
    schema.Field("progressBar", &OkLoading::_progressBar);
    schema.Field("state", &OkLoading::_state);
}

void OkLoading::OnWake() {
    if (!_inst) {
        _inst = this;
    }
    _backgroundEn->SetActive(true);
    _backgroundRu->SetActive(false);
}

void OkLoading::OnDestroy() {
    if (_inst == this) {
        _inst = nullptr;
    }
}

void LoadingMusic::OnWake() {
    SoundManager::PlayMusic("title", false);
}

void CoverParent::OnLayout() {
    const SceneObject* parent = Object().Parent();
    const Vec2 own = GetTransform().Size();
    // The sizes are divisors below, so an object without an extent keeps its scale.
    if (parent == nullptr || own.x <= 0 || own.y <= 0) {
        return;
    }
    // Moved off the centre, it must reach that much further on the other side.
    const Vec2 offset = GetTransform().LocalPosition();
    // With a parent of 1000 by 600, a picture of 500 by 400 and an offset of 50 in x, room is 1100
    // by 600. The ratios are 2.2 and 1.5; taking the larger covers both axes. The picture is then
    // 1100 wide and, centred at 50, spans -500 to 600, past both parent edges at 500.
    const Vec2 room = parent->GetTransform().Size() + 2.0f * Vec2(std::abs(offset.x), std::abs(offset.y));
    GetTransform().SetLocalScale(std::max(room.x / own.x, room.y / own.y));
}

}  // namespace ottra::app
