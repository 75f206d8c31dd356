#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/CoroutineManager.h"
#include "core/loading/LoadingCmd.h"
#include "core/loading/LoadingProgress.h"
#include "engine/scene/Component.h"

namespace ottra {

/// Runs the queue of loading commands, one at a time and never two in a frame. The queue itself is static, so that it
/// can be filled before the loading scene exists.
class LoadingManagerBase : public Component {
public:
    /// Makes `cmd` the only command in the queue.
    static void Exec(std::shared_ptr<ILoadingCmd> cmd);
    static void MoveToLoadingSceneAndExec(std::shared_ptr<ILoadingCmd> cmd, std::string loadingSceneName = "Loading");
    /// A running command goes on.
    static void ClearLoadingQueue();

    // For the commands.
    void PushCommand(std::shared_ptr<ILoadingCmd> cmd);
    /// Its routines end with the loading scene.
    ICoroutineManager GetCoroutineManager() { return CoroutineManager(this); }
    ILoadingProgress& GetLoadingProgress() { return _loadingProgress; }
    void OnCommandComplete(const ILoadingCmd& cmd);

protected:
    /// Every frame, with 0 to 1.
    virtual void SetLoadingProgress_w(float progress) = 0;
    /// With a command's name, one frame before it runs.
    virtual void AddCommandDescription(const std::string& text) = 0;

private:
    void OnStart() override;
    void OnFrame() override;
    Routine StartNextCommand();

    ILoadingProgress _loadingProgress;
    std::vector<std::shared_ptr<ILoadingCmd>> _startedCommands;
    Ref<ILoadingCmd> _curCommand;
    bool _isNeedToStartNextCmd = false;
};

}  // namespace ottra
