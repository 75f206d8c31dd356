/*
 * Reads the machine's wall clock and steady stopwatch, and works out the wall time of the clock
 * moved by hand.
 */
#include "platform/Clock.h"

#include <cstdint>
#include <ctime>

namespace ottra::platform {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TICKS_PER_SECOND>>;

}  // namespace

DateTime SystemClock::UtcNow() const {
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime(DateTime::UNIX_EPOCH_TICKS + sinceEpoch.count());
}

DateTime SystemClock::LocalNow() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff counts seconds east of UTC, summer time included: 7200 for two hours ahead.
    return UtcNow() + TimeSpan(local.tm_gmtoff * TimeSpan::TICKS_PER_SECOND);
}

double SystemClock::Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _launch).count();
}

DateTime VirtualClock::UtcNow() const {
    // After Advance(10) and Skip(3600) this is 3610 seconds past the start, while Seconds gives
    // 10.
    return _wallAtLaunch + TimeSpan::FromSeconds(_seconds + _skipped);
}

}  // namespace ottra::platform
