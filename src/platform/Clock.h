#pragma once

#include <chrono>

#include "base/DateTime.h"

namespace ottra::platform {

/// The wall clock and a stopwatch. The frame's own times are the engine's.
class Clock {
public:
    virtual ~Clock() = default;

    /// May jump either way when the player sets the machine's clock.
    virtual DateTime UtcNow() const = 0;
    virtual DateTime LocalNow() const = 0;

    /// Seconds since launch. Never runs backwards.
    virtual double Seconds() const = 0;
};

class SystemClock final : public Clock {
public:
    DateTime UtcNow() const override;
    DateTime LocalNow() const override;
    double Seconds() const override;

private:
    std::chrono::steady_clock::time_point _launch = std::chrono::steady_clock::now();
};

/// Stands still until it is moved. Its local time is UTC, so that a run is the same in every time zone.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(DateTime utcStart) : _wallAtLaunch(utcStart) {}

    /// Lets time pass: the stopwatch and the wall clock both move.
    void Advance(double seconds) { _seconds += seconds; }
    /// Moves the wall clock alone, as a player setting the date would.
    void Skip(double seconds) { _skipped += seconds; }

    DateTime UtcNow() const override;
    DateTime LocalNow() const override { return UtcNow(); }
    double Seconds() const override { return _seconds; }

private:
    DateTime _wallAtLaunch;
    double _seconds = 0;
    double _skipped = 0;
};

}  // namespace ottra::platform
