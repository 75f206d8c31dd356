/*
 * Links a command to the manager that runs it, from start to completion.
 */
#include "core/loading/LoadingCmd.h"

#include "core/loading/LoadingManagerBase.h"

namespace ottra {

void LoadingCmd::Exec(ILoading& loadingManager) {
    // Stored first, because `Exec_w` may use the manager or complete the command at once.
    _loadingManager = &loadingManager;
    Exec_w();
}

LoadingCmd::Part LoadingCmd::LoadingProgress(float weight) const {
    return _loadingManager->GetLoadingProgress().CreateLoadingPart(weight);
}

void LoadingCmd::CompleteCommand() {
    if (_loadingProgress) {
        _loadingProgress->SetProgress(1);
    }
    if (_loadingManager) {
        _loadingManager->OnCommandComplete(*this);
    }
}

}  // namespace ottra
