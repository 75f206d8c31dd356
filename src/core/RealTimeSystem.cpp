/*
 * Reads the platform's clock and, polled each frame, turns it into an event for seconds.
 */
#include "core/RealTimeSystem.h"

#include "platform/Platform.h"

namespace ottra {

DateTime RealTimeSystemSimple::TimeUtc() const {
    return platform::Current().clock.UtcNow();
}

DateTime RealTimeSystemSimple::Time() const {
    return platform::Current().clock.LocalNow();
}

void RealTimeSystemSimple::OnFrame() {
    // A jump from second 10 to second 13 raises the event once, not three times.
    if (const std::int64_t now = EpochLong(); now > _lastEpochLong) {
        _lastEpochLong = now;
        _onUpdateSec.Raise();
    }
}

}  // namespace ottra
