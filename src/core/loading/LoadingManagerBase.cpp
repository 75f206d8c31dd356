/*
 * Starts queued commands one after another, driven by frames. A request flag, set at the start and
 * by each completion, makes `OnFrame` take the next command; `StartNextCommand` announces it,
 * waits a frame and executes it. A command that completes inside `Exec` therefore only sets the
 * flag and does not nest the next one in its own call.
 */
#include "core/loading/LoadingManagerBase.h"

#include <deque>
#include <utility>

#include "base/Assert.h"
#include "core/loading/SceneLoader.h"

namespace ottra {
namespace {

std::deque<std::shared_ptr<ILoadingCmd>> queuedCommands;

}  // namespace

void LoadingManagerBase::Exec(std::shared_ptr<ILoadingCmd> cmd) {
    queuedCommands = {std::move(cmd)};
}

void LoadingManagerBase::MoveToLoadingSceneAndExec(std::shared_ptr<ILoadingCmd> cmd, std::string loadingSceneName) {
    Exec(std::move(cmd));
    SceneLoader::Inst()->LoadScene(std::move(loadingSceneName));
}

void LoadingManagerBase::ClearLoadingQueue() {
    queuedCommands.clear();
}

void LoadingManagerBase::PushCommand(std::shared_ptr<ILoadingCmd> cmd) {
    queuedCommands.push_back(std::move(cmd));
}

void LoadingManagerBase::OnCommandComplete(const ILoadingCmd& cmd) {
    Assert::Check(_curCommand == &cmd, "");
    _curCommand = nullptr;
    _isNeedToStartNextCmd = true;
}

void LoadingManagerBase::OnStart() {
    Assert::Check(!queuedCommands.empty(), "Always must be at least one command!");
    _isNeedToStartNextCmd = true;
}

void LoadingManagerBase::OnFrame() {
    SetLoadingProgress_w(_loadingProgress.pr_GlobalProgress());
    // The request is used up even if the queue is empty, so a command pushed after that does not
    // start by itself.
    if (std::exchange(_isNeedToStartNextCmd, false) && !queuedCommands.empty()) {
        StartRoutine(StartNextCommand());
    }
}

Routine LoadingManagerBase::StartNextCommand() {
    // Ownership moves to the manager, so that the command outlives its removal from the queue.
    const Ref<ILoadingCmd> cmd = _startedCommands.emplace_back(std::move(queuedCommands.front())).get();
    queuedCommands.pop_front();
    _curCommand = cmd;
    AddCommandDescription(cmd->GetName());

    co_await NextFrame{};
    cmd->Exec(*this);
}

}  // namespace ottra
