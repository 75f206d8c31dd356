#include "app/loading/LoadingScreen.h"

#include <algorithm>

#include "app/loading/StartupSequence.h"
#include "core/loading/Loading.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "ui/sound/SoundManager.h"

namespace ottra::app {

void FirstInitInitiator::OnWake() {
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

void LoadingMusic::OnWake() {
    SoundManager::PlayMusic("title", false);
}

void CoverParent::OnLayout() {
    const SceneObject* parent = Object().Parent();
    const Vec2 own = GetTransform().Size();
    if (parent == nullptr || own.x <= 0 || own.y <= 0) {
        return;
    }
    const Vec2 room = parent->GetTransform().Size();
    GetTransform().SetLocalScale(std::max(room.x / own.x, room.y / own.y));
}

}  // namespace ottra::app
