/*
 * Restarts the game from its first scene, or moves it to the error scene, by giving SceneLoader a
 * callback that tears the services down just before the load, or after a running change of scene.
 */
#include "core/QMCore.h"
#include "core/loading/Loading.h"
#include "core/loading/SceneLoader.h"
#include "core/loading/ScenesResourcesManager.h"
#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "ui/InputLock.h"

namespace ottra {
namespace {

void TearDownServices() {
    QMCore::DestroyByReloadScene(QMCore::GAME_ROOT_ID);
    Loading::ClearLoadingQueue();
    ScenesResourcesManager::Inst()->Clear();
    Time::SetScale(1);  // Neither the loading screen nor the error popup would move in a paused game.
}

}  // namespace

std::string Loading::GetLoadingSceneName() {
    return Engine::Get().Scenes().FirstSceneName();
}

void Loading::ReloadGame() {
    SceneLoader::Inst()->LoadSceneSync(GetLoadingSceneName(), TearDownServices);
}

void Loading::GoToErrorScene(std::shared_ptr<const IError> error) {
    // The lambda keeps its own shared pointer to the error, because a running change can delay it
    // until after this method has returned.
    SceneLoader::Inst()->LoadSceneSync(ERROR_SCENE, [error] {
        InputLock::UnLockAll_all();
        TearDownServices();
        ErrorContext::Inst().PushError(error);
    });
}

}  // namespace ottra
