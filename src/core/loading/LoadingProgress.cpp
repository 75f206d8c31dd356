/*
 * Computes the fill of the loading bar from weighted parts, each of which reports its own value or
 * follows a loader.
 */
#include "core/loading/LoadingProgress.h"

#include <algorithm>

#include "core/loading/ScenesResourcesManager.h"

namespace ottra {

float LoadingProgressObj::pr_Progress() const {
    switch (_state) {
        case eState::LOADING: return _sceneLoaderObj->pr_Progress();
        case eState::SCENE_RESOURCES: return ScenesResourcesManager::Inst()->pr_Progress();
        case eState::CUSTOM: break;
    }
    // A part that follows something else ignores this value, though `SetProgress` still stores it.
    return _customProgress;
}

void LoadingProgressObj::ChangeToSceneLoadingBehaviour(std::shared_ptr<const ISceneLoaderObj> sceneLoaderObj) {
    _state = eState::LOADING;
    _sceneLoaderObj = std::move(sceneLoaderObj);
}

std::shared_ptr<ILoadingProgressObj> LoadingProgress::CreateLoadingPart(float weight) {
    _parts.push_back({std::make_shared<LoadingProgressObj>(), weight});
    return _parts.back().progress;
}

float LoadingProgress::pr_GlobalProgress() const {
    // Divided once at the end, so that a finished bar reads exactly 100%.
    float done = 0;
    float total = 0;
    for (const auto& [progress, weight] : _parts) {
        done += progress->pr_Progress() * weight;
        // A part added later enlarges the total, so the bar can fall back.
        total += weight;
    }
    // Weights 1 and 3 at progress 1 and 0.5 give 2.5 / 4 = 0.625. Without parts the test avoids 0
    // / 0.
    return total > 0 ? std::min(done / total, 1.0f) : 0;
}

}  // namespace ottra
