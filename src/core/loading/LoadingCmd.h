#pragma once

#include <memory>
#include <string>
#include <utility>

#include "base/Lifetime.h"
#include "base/Ref.h"
#include "core/loading/LoadingProgress.h"

namespace ottra {

class LoadingManagerBase;
using ILoading = LoadingManagerBase;

/// One piece of start-up work. It does that in `Exec_w`, at once or over many frames, and then calls
/// `CompleteCommand` exactly once. A started command lives as long as the loading scene.
class LoadingCmd : public virtual Lifetime {
public:
    using Part = std::shared_ptr<ILoadingProgressObj>;

    /// `loadingProgress` is the command's part of the bar, or null.
    explicit LoadingCmd(Part loadingProgress) : _loadingProgress(std::move(loadingProgress)) {}

    std::string GetName() const { return GetName_w(); }
    void Exec(ILoading& loadingManager);

protected:
    virtual void Exec_w() = 0;
    virtual std::string GetName_w() const = 0;

    const Part& pr_LoadingProgress() const { return _loadingProgress; }
    /// These two only from `Exec_w` on.
    ILoading& pr_LoadingManager() const { return *_loadingManager; }
    Part LoadingProgress(float weight) const;

    void CompleteCommand();

private:
    Ref<ILoading> _loadingManager;
    Part _loadingProgress;
};

using ILoadingCmd = LoadingCmd;

}  // namespace ottra
