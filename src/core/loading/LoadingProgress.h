#pragma once

#include <memory>
#include <vector>

#include "core/loading/SceneLoader.h"

namespace ottra {

/// One part of the loading bar.
class LoadingProgressObj {
public:
    /// 0 to 1: the value last set, or that of whatever the part has been told to follow.
    float pr_Progress() const;
    void SetProgress(float progress) { _customProgress = progress; }

    void ChangeToSceneLoadingBehaviour(std::shared_ptr<const ISceneLoaderObj> sceneLoaderObj);
    void ChangeToSceneResourcesBehaviour() { _state = eState::SCENE_RESOURCES; }

private:
    enum class eState { CUSTOM, LOADING, SCENE_RESOURCES };

    eState _state = eState::CUSTOM;
    float _customProgress = 0;
    std::shared_ptr<const ISceneLoaderObj> _sceneLoaderObj;
};

using ILoadingProgressObj = LoadingProgressObj;

/// The whole bar: the weighted mean of its parts.
class LoadingProgress {
public:
    std::shared_ptr<ILoadingProgressObj> CreateLoadingPart(float weight);
    /// 0 to 1; 0 while no part has any weight.
    float pr_GlobalProgress() const;

private:
    struct Part {
        std::shared_ptr<ILoadingProgressObj> progress;
        float weight;
    };

    std::vector<Part> _parts;
};

using ILoadingProgress = LoadingProgress;

}  // namespace ottra
