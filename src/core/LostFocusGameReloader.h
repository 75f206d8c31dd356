#pragma once

#include <optional>

#include "core/RealTimeSystem.h"
#include "core/SceneSingleton.h"

namespace ottra {

/// Restarts the game when the player comes back after a long absence. Does nothing before `Init`.
class LostFocusGameReloader final : public SceneSingleton<LostFocusGameReloader> {
public:
    /// `timeToReload` is in seconds.
    void Init(Ref<IRealTimeSystem> realTimeSystem, float timeToReload);

private:
    void OnFocus(bool hasFocus) override;

    Ref<IRealTimeSystem> _realTimeSystem;
    std::optional<DateTime> _lostFocusMarker;
    float _timeToReload = 0;
};

using ILostFocusGameReloader = LostFocusGameReloader;

}  // namespace ottra
