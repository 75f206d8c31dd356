/*
 * Records requests to load and unload scenes and carries them out in RunRequests: first the queued
 * operations in order, then at most one full replacement. The front entry of _scenes is the
 * persistent scene, which Unload refuses and ReplaceAll skips. Scenes going away have their
 * objects buried before they are erased themselves, and _active is repointed if it was among them.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/scene/Graveyard.h"
#include "engine/schema/LayoutLibrary.h"

namespace ottra {

SceneManager::SceneManager() {
    AddScene("(persistent)");
    _active = &AddScene("");
}

SceneManager::~SceneManager() = default;

void SceneManager::SetActive(Scene& scene) {
    _active = &scene;
    Time::MarkSceneLoad();
}

Ref<Scene> SceneManager::Find(std::string_view name) const {
    const auto found = std::ranges::find(_scenes, name, &Scene::Name);
    return found != _scenes.end() ? found->get() : nullptr;
}

void SceneManager::Load(std::string_view name) {
    // Preparing comes first: if it throws, nothing is recorded and an earlier request still
    // stands.
    Engine::Get().Layouts().PrepareScene(name);
    _replacement = name;
    if (_firstSceneName.empty()) {
        _firstSceneName = name;
    }
}

std::shared_ptr<SceneOperation> SceneManager::LoadAdditive(std::string_view name) {
    Engine::Get().Layouts().PrepareScene(name);
    const auto& operation = _operations.emplace_back(std::make_shared<SceneOperation>());
    operation->_sceneToLoad = name;
    return operation;
}

std::shared_ptr<SceneOperation> SceneManager::Unload(Scene& scene) {
    if (&scene == &Persistent()) {
        throw std::invalid_argument("The objects that survive loads cannot be unloaded");
    }
    const auto& operation = _operations.emplace_back(std::make_shared<SceneOperation>());
    operation->_sceneToUnload = &scene;
    return operation;
}

void SceneManager::KeepAcrossLoads(SceneObject& object) {
    object.SetParentKeepingWorld(Persistent().Top());
}

void SceneManager::RunRequests() {
    // By index: an unload asked for by a scene that has just woken is done in the same go.
    for (std::size_t i = 0; i < _operations.size(); ++i) {
        // The reference is to the operation and not to its slot, so it stays good when a hook
        // queues another and the vector reallocates.
        Advance(*_operations[i]);
    }
    // A load held back from activation is not done, so it stays queued and is looked at again on
    // the next run.
    std::erase_if(_operations, [](const auto& operation) { return operation->IsDone(); });

    if (_replacement) {
        // The request is cleared before it is carried out, so a Load called by a waking object is
        // kept for the next run.
        ReplaceAll(*std::exchange(_replacement, std::nullopt));
    }
}

void SceneManager::Advance(SceneOperation& operation) {
    if (operation._sceneToLoad.empty()) {
        if (operation._sceneToUnload) {
            Remove({&*operation._sceneToUnload});
        }
        operation._progress = 1;
    } else if (operation._isActivationAllowed) {
        operation._progress = 1;
        Populate(AddScene(operation._sceneToLoad));
    } else {
        operation._progress = SceneOperation::READY_PROGRESS;
    }
}

void SceneManager::ReplaceAll(const std::string& name) {
    std::vector<Scene*> old;
    for (Scene& scene : All()) {
        if (&scene != &Persistent()) {
            old.push_back(&scene);
        }
    }
    DestroyObjectsOf(old);
    // The new scene becomes active before the old ones are removed; otherwise Remove would find
    // the active scene gone and add a nameless one.
    SetActive(AddScene(name));
    Remove(old);
    Populate(*_active);
}

Scene& SceneManager::AddScene(std::string name) {
    return *_scenes.emplace_back(std::make_unique<Scene>(std::move(name), _nextHandle++, true));
}

void SceneManager::Populate(Scene& scene) {
    _waking = &scene;
    RunGuarded("Loading a scene", [&] { Engine::Get().Layouts().BuildScene(scene); });
    // Cleared before the event, so that roots made by its listeners go to the active scene.
    _waking = nullptr;
    RunGuarded("After loading a scene", [&] { _onSceneLoaded.Raise(scene); });
}

void SceneManager::Remove(const std::vector<Scene*>& scenes) {
    DestroyObjectsOf(scenes);
    const auto isGoing = [&scenes](const Scene* scene) { return std::ranges::count(scenes, scene) > 0; };
    const bool losesActive = isGoing(_active);
    std::erase_if(_scenes, [&](const auto& scene) { return isGoing(scene.get()); });
    if (losesActive) {
        // More than one left means that a scene besides the persistent one remains. With
        // persistent, A and B, removing an active B makes A active; removing both leaves one, and
        // an empty scene is added.
        _active = _scenes.size() > 1 ? _scenes.back().get() : &AddScene("");
    }
}

void SceneManager::DestroyObjectsOf(const std::vector<Scene*>& scenes) {
    // A destroy hook may make new roots.
    while (!std::ranges::all_of(scenes, [](const Scene* scene) { return scene->Roots().empty(); })) {
        std::ranges::for_each(scenes, &Scene::DestroyRoots);
        Engine::Get().GetGraveyard().Bury();
    }
}

void SceneManager::DestroyEverything() {
    // The newest scene first and the survivors last, since theirs are the services that the others lean on.
    std::vector<Scene*> scenes;
    for (Scene& scene : All()) {
        scenes.insert(scenes.begin(), &scene);
    }
    DestroyObjectsOf(scenes);
}

}  // namespace ottra
