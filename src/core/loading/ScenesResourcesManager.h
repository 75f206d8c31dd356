#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/SceneSingleton.h"

namespace ottra {

/// Keeps extra scenes loaded beside the active one, loading and unloading them one at a time.
class ScenesResourcesManager final : public SceneSingleton<ScenesResourcesManager> {
public:
    /// Forgets the queue and what was asked for. A job under way goes on, and loaded scenes stay loaded.
    void Clear();
    /// Loads the scene once; it is never unloaded from here.
    void PushMandatoryResourceScene(const std::string& sceneName);
    /// Unloads those that were needed before and no longer are, then loads the new ones.
    void SetNeededResourceScenes(const std::vector<std::string>& sceneNames);

    bool pr_IsDone() const { return _jobs.empty(); }
    /// 0 to 1, over the jobs queued since the queue was last empty.
    float pr_Progress() const;

private:
    enum class eJob { LOAD, UNLOAD };

    struct Job {
        eJob kind;
        std::string sceneName;
        bool isStarted = false;
        bool isDone = false;
        float progress = 0;
    };

    void Queue(eJob kind, const std::string& sceneName);
    void TryToStartNext();
    Routine Exec(std::shared_ptr<Job> job);

    std::vector<std::shared_ptr<Job>> _jobs;  ///< Emptied as soon as all are done.
    std::vector<std::string> _mandatoryScenes;
    std::vector<std::string> _neededScenes;
};

using IScenesResourcesManager = ScenesResourcesManager;

}  // namespace ottra
