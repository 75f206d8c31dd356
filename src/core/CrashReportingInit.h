#pragma once

#include "core/SceneSingleton.h"

namespace ottra {

/// Starts crash reporting, once for the whole run. On the desktop that means noting every fault in the player's own
/// folder, as records/crashes.log, where it can be found and sent by hand.
class CrashReportingInit final : public SceneSingleton<CrashReportingInit> {
public:
    static bool IsInitSuccess();

private:
    void OnStart() override;
};

}  // namespace ottra
