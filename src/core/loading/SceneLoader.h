#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/SceneSingleton.h"

namespace ottra {

class Scene;
class SceneOperation;

struct QMAsyncOperation {
    /// True as soon as nothing but the activation is left to do.
    static bool IsDone(const SceneOperation& operation);
};

/// How far one change of scene has come.
class SceneLoaderObj {
public:
    /// 0 to 1; it is 1 from the moment that the new scene is ready.
    float pr_Progress() const;

    void SetComplete() { _isComplete = true; }
    void SetAsyncOperation(std::shared_ptr<SceneOperation> operation) { _operation = std::move(operation); }

private:
    bool _isComplete = false;
    std::shared_ptr<SceneOperation> _operation;
};

using ISceneLoaderObj = SceneLoaderObj;

/// Every change of scene goes through here. The old scene's objects are gone before the new one's wake.
class SceneLoader final : public SceneSingleton<SceneLoader> {
public:
    using Action = std::function<void()>;

    /// Takes a few frames, with all input locked. `onSceneLoaded` runs when the new scene is active and input is free.
    /// During another change it warns and does nothing. A scene that does not exist throws.
    std::shared_ptr<const ISceneLoaderObj> LoadScene(std::string sceneName, Action onSceneLoaded = nullptr);

    /// Runs `beforeLoadingClbk` and replaces every scene at the end of the frame. During a change both wait until
    /// that is over, and only the last request counts.
    void LoadSceneSync(std::string sceneName, Action beforeLoadingClbk = nullptr);

    std::string pr_CurrentSceneName() const;
    int pr_CurrentScene() const;

private:
    struct Request {
        std::string sceneName;
        Action callback;
    };

    void OnWakeAsInstance() override;
    Routine LoaderProc(std::string sceneName, std::shared_ptr<SceneLoaderObj> progress);
    void OnSceneLoaded(Scene& scene);

    std::optional<Request> _change;  ///< The one that is running.
    std::optional<Request> _waitingSyncLoad;
};

using ISceneLoader = SceneLoader;

}  // namespace ottra
