#pragma once

#include <cstdint>

#include "base/DateTime.h"
#include "base/Event.h"
#include "core/SceneSingleton.h"

namespace ottra {

/// The wall clock, for everything that counts down in real time.
class RealTimeSystemSimple final : public SceneSingleton<RealTimeSystemSimple> {
public:
    DateTime TimeUtc() const;
    /// Local time.
    DateTime Time() const;
    /// Whole seconds since 1970.
    std::int64_t EpochLong() const { return TimeUtc().UnixSeconds(); }

    /// Raised in each frame that begins a later second than any before. A clock set back is silent until it catches up.
    const Event<>& OnUpdateSec() const { return _onUpdateSec; }

private:
    void OnWakeAsInstance() override { _lastEpochLong = EpochLong(); }
    void OnFrame() override;

    Event<> _onUpdateSec;
    std::int64_t _lastEpochLong = 0;
};

using IRealTimeSystem = RealTimeSystemSimple;

}  // namespace ottra
