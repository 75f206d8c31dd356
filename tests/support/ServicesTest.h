#pragma once

#include <memory>
#include <optional>

#include "core/Error.h"
#include "support/EngineTest.h"

namespace ottra::test {

/// The engine with the start-up scene's service objects awake (scene loader, clock, HTTP loaders, data cache and A/B
/// client), but with nothing initialised or bound.
class ServicesTest : public EngineTest {
protected:
    explicit ServicesTest(const platform::PlatformOptions& options = {});
    ~ServicesTest() override;

    /// Drops every binding and makes the service objects anew, as the next launch would. The player's files stay.
    void Restart();

    /// The code of the fatal error reported since the last call, if any. Runs the frames that deliver it.
    std::optional<int> TakeFatalError();

private:
    std::shared_ptr<const IError> _seenError = ErrorContext::Inst().LastError();
};

}  // namespace ottra::test
