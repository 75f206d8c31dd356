#pragma once

#include "core/SceneSingleton.h"

namespace ottra::backend {

/// Ends in the error scene when a JSON load fails and its caller gave no error callback.
class DisconnectCatcher final : public SceneSingleton<DisconnectCatcher> {
private:
    void OnStart() override;
};

}  // namespace ottra::backend
