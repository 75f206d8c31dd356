/*
 * Works through a queue of scene loads and unloads, one job after another. The public calls
 * compare the wanted names with the recorded ones, append jobs and call TryToStartNext, which
 * starts the first unfinished job. Exec follows that job over the frames, marks it done and calls
 * TryToStartNext again. Finished jobs stay in the queue until the last is done, so that the
 * average progress counts them.
 */
#include "core/loading/ScenesResourcesManager.h"

#include <algorithm>

#include "base/Log.h"
#include "core/loading/SceneLoader.h"
#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"

namespace ottra {
namespace {

bool Holds(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

}  // namespace

void ScenesResourcesManager::Clear() {
    _jobs.clear();
    _mandatoryScenes.clear();
    _neededScenes.clear();
}

void ScenesResourcesManager::PushMandatoryResourceScene(const std::string& sceneName) {
    if (!Holds(_mandatoryScenes, sceneName)) {
        _mandatoryScenes.push_back(sceneName);
        Queue(eJob::LOAD, sceneName);
        TryToStartNext();
    }
}

void ScenesResourcesManager::SetNeededResourceScenes(const std::vector<std::string>& sceneNames) {
    // This must come before the names are erased below, since the dropped scenes can be found only
    // in the old list.
    for (const std::string& name : _neededScenes) {
        if (!Holds(sceneNames, name)) {
            Queue(eJob::UNLOAD, name);
        }
    }
    std::erase_if(_neededScenes, [&](const std::string& name) { return !Holds(sceneNames, name); });

    for (const std::string& name : sceneNames) {
        if (!Holds(_neededScenes, name)) {
            // Recording the name at once means that a duplicate in sceneNames is queued a single
            // time.
            _neededScenes.push_back(name);
            Queue(eJob::LOAD, name);
        }
    }
    TryToStartNext();
}

float ScenesResourcesManager::pr_Progress() const {
    float sum = 0;
    for (const auto& job : _jobs) {
        sum += job->progress;
    }
    // With four jobs, one done and one at 0.5, this is 1.5 / 4 = 0.375. The test for an empty
    // queue also avoids dividing by zero.
    return _jobs.empty() ? 1 : sum / static_cast<float>(_jobs.size());
}

void ScenesResourcesManager::Queue(eJob kind, const std::string& sceneName) {
    _jobs.push_back(std::make_shared<Job>(Job{kind, sceneName}));
}

void ScenesResourcesManager::TryToStartNext() {
    // If the first unfinished job is already running, nothing is started; its Exec calls back here
    // when it ends.
    const auto next = std::ranges::find(_jobs, false, &Job::isDone);
    if (next == _jobs.end()) {
        _jobs.clear();
    } else if (!(*next)->isStarted) {
        StartRoutine(Exec(*next));
    }
}

// The coroutine shares ownership of the job, which therefore outlives a Clear in the meantime.
Routine ScenesResourcesManager::Exec(std::shared_ptr<Job> job) {
    job->isStarted = true;

    // A job that cannot start counts as done, or no scene could ever be changed again.
    std::shared_ptr<SceneOperation> operation;
    RunGuarded("ScenesResourcesManager", [&] {
        SceneManager& scenes = Engine::Get().Scenes();
        operation =
            job->kind == eJob::LOAD ? scenes.LoadAdditive(job->sceneName) : scenes.Unload(*scenes.Find(job->sceneName));
    });
    while (operation && !QMAsyncOperation::IsDone(*operation)) {
        co_await NextFrame{};
        job->progress = operation->Progress();
    }

    job->isDone = true;
    job->progress = 1;
    TryToStartNext();
}

}  // namespace ottra
