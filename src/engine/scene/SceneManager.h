#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "base/Ref.h"
#include "engine/scene/Scene.h"

namespace ottra {

/// A load or unload under way. It goes on whether or not anyone keeps it.
class SceneOperation {
public:
    /// Where a load stands once it is ready and lacks only its activation.
    static constexpr float READY_PROGRESS = 0.9f;

    float Progress() const { return _progress; }
    bool IsDone() const { return _progress == 1; }
    /// While false, a load stays at `READY_PROGRESS` and none of its objects exist. True to begin with.
    void SetActivationAllowed(bool isAllowed) { _isActivationAllowed = isAllowed; }

private:
    friend class SceneManager;

    std::string _sceneToLoad;  ///< Empty for an unload.
    Ref<Scene> _sceneToUnload;
    float _progress = 0;
    bool _isActivationAllowed = true;
};

/// The loaded scenes; reached by `Engine::Get().Scenes()`. Every change takes place at the very end of a frame.
/// Asking to load a scene whose file is missing or is no XML throws at once.
class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    /// Where new roots go. Before the first load it is an empty scene without a name.
    Scene& Active() const { return *_active; }
    void SetActive(Scene& scene);
    /// The scene of the objects that survive loads, then the loaded ones, oldest first.
    OwnedRange<Scene> All() const { return OwnedRange(_scenes); }
    /// The oldest loaded scene of that name; empty when there is none.
    Ref<Scene> Find(std::string_view name) const;
    /// The scene that the program began with.
    const std::string& FirstSceneName() const { return _firstSceneName; }

    /// Replaces every loaded scene. Their objects are gone before the new ones wake. Of several requests in one frame
    /// the last one counts.
    void Load(std::string_view name);
    /// Loads a scene beside the others, leaving the active scene as it is.
    std::shared_ptr<SceneOperation> LoadAdditive(std::string_view name);
    std::shared_ptr<SceneOperation> Unload(Scene& scene);
    /// Raised when a scene's objects are awake and none of them has started.
    Event<Scene&>& OnSceneLoaded() { return _onSceneLoaded; }

    /// Makes the object a root that no load or unload touches.
    void KeepAcrossLoads(SceneObject& object);

    /// Calls `visit(SceneObject&)` for the objects of every scene, in hierarchy order.
    template <class Visit>
    void Walk(const Visit& visit, eInactive inactive) const {
        for (Scene& scene : All()) {
            for (SceneObject& root : scene.Roots()) {
                if (root.IsSearched(inactive)) {
                    root.Walk(visit, inactive);
                }
            }
        }
    }

    /// The first component of that class or interface on an active object; empty when there is none.
    template <class T>
    Ref<T> FindComponent() const {
        T* found = nullptr;
        Walk([&found](const SceneObject& object) { found = found ? found : object.FindComponent<T>(); },
             eInactive::SKIP);
        return found;
    }

private:
    friend class Engine;
    friend class SceneObject;
    friend class TreeAssembler;

    /// The waking scene while one wakes, so that what it makes does not go down with the old one; else the active.
    SceneObject& TopForNewRoots() const { return (_waking ? _waking : _active)->Top(); }
    Scene& Persistent() const { return *_scenes.front(); }

    void RunRequests();
    void Advance(SceneOperation& operation);
    void ReplaceAll(const std::string& name);
    Scene& AddScene(std::string name);
    void Populate(Scene& scene);
    void Remove(const std::vector<Scene*>& scenes);
    void DestroyObjectsOf(const std::vector<Scene*>& scenes);
    void DestroyEverything();

    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _active = nullptr;
    Scene* _waking = nullptr;
    int _nextHandle = 1;
    std::string _firstSceneName;
    std::optional<std::string> _replacement;
    std::vector<std::shared_ptr<SceneOperation>> _operations;
    Event<Scene&> _onSceneLoaded;
};

}  // namespace ottra
