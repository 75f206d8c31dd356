#include "app/loading/SpareCommands.h"

#include "app/loading/LoadingScreen.h"
#include "core/LostFocusGameReloader.h"
#include "core/RealTimeSystem.h"
#include "core/loading/LoadingManagerBase.h"
#include "core/loading/SceneLoader.h"
#include "social/friends/SocialInitializer.h"
#include "ui/CameraFade.h"

namespace ottra::app {
namespace {

constexpr float LOAD_SCENE_COVER_TIME = 0.6f;  ///< Seconds.
constexpr float NEVER_SECONDS = 2147483648.0f;

}  // namespace

void WaitingCmd_start::Exec_w() {
    _startTime = RealTimeSystemSimple::Inst()->Time();
    CompleteCommand();
}

void LoadingCmd_Waiting::Exec_w() {
    pr_LoadingManager().GetCoroutineManager().StartCoroutine(Wait());
}

Routine LoadingCmd_Waiting::Wait() {
    co_await Seconds{_time};
    CompleteCommand();
}

void LoadingCmd_LoadScene::Exec_w() {
    CompleteCommand();
    // The command lives as long as the loading scene, which this very change ends.
    CameraFade::Inst()->FadeIn(LOAD_SCENE_COVER_TIME, [sceneName = _sceneName, part = pr_LoadingProgress()] {
        const auto load = SceneLoader::Inst()->LoadScene(sceneName);
        if (part) {
            part->ChangeToSceneLoadingBehaviour(load);
        }
    });
}

void LoadingCmd_showLoadingBtn::Exec_w() {
    LoadingPlayBtn::Show();
    CompleteCommand();
}

void LoadingCmd_LostFocusReloader::Exec_w() {
    LostFocusGameReloader::Inst()->Init(RealTimeSystemSimple::Inst(), NEVER_SECONDS);
    CompleteCommand();
}

void LoadingCmd_SocialInit::Exec_w() {
    const Ref<social::SocialInitializer> initializer = social::SocialInitializer::GetInst();
    // The initializer raises its event once and tells no later subscriber, so a finished one is asked instead.
    if (initializer->IsInitComplete()) {
        CompleteCommand();
        return;
    }
    initializer->OnInitComplete().Subscribe(this, [this, initializer] {
        initializer->OnInitComplete().Unsubscribe(this);
        CompleteCommand();
    });
}

}  // namespace ottra::app
