#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/loading/LoadingCmd.h"

namespace ottra::app {

/// A command of the start-up sequence. Its display name comes from the sequence's table, beside its weight, and
/// matters only through the code that the loading screen shows for it.
class StartupCmd : public LoadingCmd {
public:
    StartupCmd(Part loadingProgress, std::string name)
        : LoadingCmd(std::move(loadingProgress)), _name(std::move(name)) {}

    /// Builds a command of type `T` for one row of the sequence.
    template <class T>
    static std::shared_ptr<LoadingCmd> Make(Part loadingProgress, std::string name) {
        return std::make_shared<T>(std::move(loadingProgress), std::move(name));
    }

private:
    std::string GetName_w() const final { return _name; }

    std::string _name;
};

}  // namespace ottra::app
