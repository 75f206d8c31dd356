#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ottra {

/// A length of time in ticks of 100 ns. Sums and differences wrap instead of overflowing.
class TimeSpan {
public:
    static constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr std::int64_t TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;
    static constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}

    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    constexpr std::int64_t Ticks() const { return _ticks; }

    double TotalMilliseconds() const { return In(TICKS_PER_MILLISECOND); }
    double TotalSeconds() const { return In(TICKS_PER_SECOND); }
    double TotalMinutes() const { return In(TICKS_PER_MINUTE); }
    double TotalHours() const { return In(TICKS_PER_HOUR); }
    double TotalDays() const { return In(TICKS_PER_DAY); }

    /// The places of a clock reading: 90 minutes have 1 for `Hours` and 30 for `Minutes`.
    int Days() const { return static_cast<int>(_ticks / TICKS_PER_DAY); }
    int Hours() const { return static_cast<int>(_ticks / TICKS_PER_HOUR % 24); }
    int Minutes() const { return static_cast<int>(_ticks / TICKS_PER_MINUTE % 60); }
    int Seconds() const { return static_cast<int>(_ticks / TICKS_PER_SECOND % 60); }

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    double In(std::int64_t unit) const { return static_cast<double>(_ticks) / static_cast<double>(unit); }

    std::int64_t _ticks = 0;
};

/// A moment in ticks of 100 ns since the start of year 1. It has no zone: the clock that gave it says which it is.
class DateTime {
public:
    static constexpr std::int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;
    static constexpr std::int64_t MAX_TICKS = 3'155'378'975'999'999'999;  ///< The end of year 9999.

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks) : _ticks(ticks) {}

    /// Months and days count from 1.
    static DateTime FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixSeconds(std::int64_t seconds);

    /// Reads "2024-03-09", optionally followed by "T" or a blank and "14:05", "14:05:30" or "14:05:30.25", and by "Z".
    static std::optional<DateTime> ParseIso(std::string_view text);

    constexpr std::int64_t Ticks() const { return _ticks; }
    std::int64_t UnixSeconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TICKS_PER_DAY); }

    /// The start of this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    /// As "2024-03-09T14:05:30".
    std::string ToIso() const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime earlier) const;
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t _ticks = 0;
};

}  // namespace ottra
