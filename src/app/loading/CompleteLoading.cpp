/*
 * Closes the start-up by waiting, covering the screen and loading the next scene. Exec_w starts
 * the coroutine WaitAndLeave, which waits for idle windows, then for the minimum time, and calls
 * Leave. Leave completes the command and fades in a cover whose callback switches the scene, or
 * runs the exit stored by SetToolExit. That exit lives in one process-wide function object, so it
 * has to be set before Leave runs.
 */
#include "app/loading/CompleteLoading.h"

#include "analytics/IAnalyticsGameCatcher.h"
#include "core/RealTimeSystem.h"
#include "core/loading/LoadingManagerBase.h"
#include "core/loading/SceneLoader.h"
#include "profile/managers/MetaCoins.h"
#include "ui/CameraFade.h"
#include "ui/window/WindowManager.h"

namespace ottra::app {
namespace {

constexpr float FADE_SECONDS = 0.3f;
/// The number that the level start is reported with: a first run always begins at the beginning.
constexpr int FIRST_LEVEL = 1;

std::function<void()>& ToolExit() {
    static std::function<void()> leave;
    return leave;
}

DateTime UtcNow() {
    return RealTimeSystemSimple::Inst()->TimeUtc();
}

bool IsAnyWindowBusy() {
    const Ref<WindowManager> windows = WindowManager::Inst();
    return windows && windows->IsBusy();
}

}  // namespace

LoadingCmd_CompleteLoading::LoadingCmd_CompleteLoading(Part loadingProgress, std::string name)
    : StartupCmd(std::move(loadingProgress), std::move(name)), _startTime(UtcNow()) {}

void LoadingCmd_CompleteLoading::LeaveLoadingScene(bool isShowIntro) {
    if (isShowIntro) {
        SceneLoader::Inst()->LoadScene(MAP_SCENE);
        return;
    }
    const DIVar<profile::IProfileManager> profiles;
    const DIVar<profile::IGameProgressManager> progress;
    const DIVar<profile::IDifficultyManager> difficulty;
    {
        const profile::IProfileTransaction transaction = profiles->CreateSaveTransaction(false);
        // The inner braces destroy the transaction before the level and the start counter are read
        // below, so the reported count comes after this increment.
        progress->GetWritable(transaction).IncLevelStartCounter();
    }
    const int levelId = progress->CurrentLevel().LevelId();
    difficulty->GenerateKarma(levelId);
    DI::Get<profile::IMetaCoinsGlobalContainer>()->StartNewLevel();
    if (const Ref<analytics::IAnalyticsGameCatcher> catcher = DI::Get<analytics::IAnalyticsGameCatcher>()) {
        catcher->SendActionStart(FIRST_LEVEL, 0, DI::Get<profile::IProfile>()->GameProgress().LevelStartCounter(),
                                 difficulty->GetKarmaForLevel(levelId));
    }
    SceneLoader::Inst()->LoadScene(GAME_SCENE);
}

void LoadingCmd_CompleteLoading::SetToolExit(std::function<void()> leave) {
    ToolExit() = std::move(leave);
}

void LoadingCmd_CompleteLoading::Exec_w() {
    pr_LoadingManager().GetCoroutineManager().StartCoroutine(WaitAndLeave());
}

Routine LoadingCmd_CompleteLoading::WaitAndLeave() {
    co_await Until{[] { return !IsAnyWindowBusy(); }};
    // Time spent in earlier commands counts: if 1.2 s have passed since construction, 1.8 s
    // remain; after 5 s the wait ends at once.
    co_await Until{[this] { return (UtcNow() - _startTime).TotalSeconds() >= WAITING_TIME; }};
    Leave();
}

void LoadingCmd_CompleteLoading::Leave() {
    // Completion doesn't wait for the fade. The callbacks below hold copies and never this
    // command, so they don't depend on its lifetime.
    CompleteCommand();
    if (const std::function<void()> leave = ToolExit()) {
        CameraFade::Inst()->FadeIn(FADE_SECONDS, leave);
        return;
    }
    const bool isShowIntro = DI::Get<profile::IProfile>()->IsShowIntro();
    CameraFade::Inst()->FadeIn(FADE_SECONDS, [isShowIntro] { LeaveLoadingScene(isShowIntro); });
}

}  // namespace ottra::app
