/*
 * Changes the active scene either over several frames or in one step. LoadScene records the
 * request in _change and starts LoaderProc, which loads the new scene beside the old one and then
 * allows its activation. The scene-loaded event brings control to OnSceneLoaded, which swaps the
 * scenes, frees input and empties _change. A LoadSceneSync call that comes in between is kept in
 * _waitingSyncLoad and started from there.
 */
#include "core/loading/SceneLoader.h"

#include <utility>

#include "base/Assert.h"
#include "core/loading/ScenesResourcesManager.h"
#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/schema/LayoutLibrary.h"
#include "ui/InputLock.h"

namespace ottra {
namespace {

constexpr const char* LOCK = "SceneLoader";

SceneManager& Scenes() {
    return Engine::Get().Scenes();
}

bool AreResourceScenesSettled() {
    const Ref<ScenesResourcesManager> resources = ScenesResourcesManager::Inst();
    return !resources || resources->pr_IsDone();
}

}  // namespace

bool QMAsyncOperation::IsDone(const SceneOperation& operation) {
    return SceneOperation::READY_PROGRESS - operation.Progress() <= 0.001f;
}

float SceneLoaderObj::pr_Progress() const {
    if (_isComplete) {
        return 1;
    }
    return _operation ? _operation->Progress() : 0;
}

std::shared_ptr<const ISceneLoaderObj> SceneLoader::LoadScene(std::string sceneName, Action onSceneLoaded) {
    auto progress = std::make_shared<SceneLoaderObj>();
    // A refused call still returns an object, but its progress stays 0 because no operation is
    // attached to it.
    if (Assert::Check(!_change, "Attempt to double load the scene")) {
        Engine::Get().Layouts().PrepareScene(sceneName);  // If this throws, nothing has been locked yet.
        _change = Request{sceneName, std::move(onSceneLoaded)};
        InputLock::LockAll(LOCK, InputLock::eBackground::NONE);
        StartRoutine(LoaderProc(std::move(sceneName), progress));
    }
    return progress;
}

void SceneLoader::LoadSceneSync(std::string sceneName, Action beforeLoadingClbk) {
    if (_change) {
        _waitingSyncLoad = Request{std::move(sceneName), std::move(beforeLoadingClbk)};
        return;
    }
    if (beforeLoadingClbk) {
        beforeLoadingClbk();
    }
    Scenes().Load(sceneName);
}

std::string SceneLoader::pr_CurrentSceneName() const {
    return Scenes().Active().Name();
}

int SceneLoader::pr_CurrentScene() const {
    return Scenes().Active().Handle();
}

void SceneLoader::OnWakeAsInstance() {
    Scenes().OnSceneLoaded().Subscribe(this, &SceneLoader::OnSceneLoaded);
}

Routine SceneLoader::LoaderProc(std::string sceneName, std::shared_ptr<SceneLoaderObj> progress) {
    co_await Until{AreResourceScenesSettled};

    const std::shared_ptr<SceneOperation> load = Scenes().LoadAdditive(sceneName);
    // Holding activation back keeps the new objects from waking while the old roots exist. The
    // wait below therefore tests for READY_PROGRESS, not for 1.
    load->SetActivationAllowed(false);
    progress->SetAsyncOperation(load);
    co_await Until{[load] { return QMAsyncOperation::IsDone(*load); }};
    progress->SetComplete();

    co_await NextFrame{};
    co_await NextFrame{};
    Scenes().Active().DestroyRoots();
    co_await NextFrame{};
    co_await NextFrame{};
    load->SetActivationAllowed(true);
}

void SceneLoader::OnSceneLoaded(Scene& scene) {
    // The event is not tied to this request, so scenes with another name are passed over.
    if (!_change || scene.Name() != _change->sceneName) {
        return;
    }
    // The active scene is still the old one here; after SetActive this line would unload the new
    // one.
    Scenes().Unload(Scenes().Active());
    Scenes().SetActive(scene);
    InputLock::UnLockAll(LOCK);

    // _change is emptied before any callback runs. Otherwise LoadSceneSync would put the waiting
    // request back in the queue, and onSceneLoaded could not start another change.
    const Action onSceneLoaded = std::exchange(_change, std::nullopt)->callback;
    if (const std::optional<Request> waiting = std::exchange(_waitingSyncLoad, std::nullopt)) {
        LoadSceneSync(waiting->sceneName, waiting->callback);
    }
    if (onSceneLoaded) {
        onSceneLoaded();
    }
}

}  // namespace ottra
