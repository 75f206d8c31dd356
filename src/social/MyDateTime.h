#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace ottra::social {

/// The social layer's date and time of day: a wall-clock reading kept to the whole second, without a zone. Values
/// never change; the sums give new ones.
class MyDateTime {
public:
    class IDateTime_internal;
    class NativeDateTime;

    /// Months and days count from 1. A field past its range carries into the next one up, so month 13 is January of
    /// the year after.
    MyDateTime(int year, int month, int day, int hour, int min, int sec);

    /// The local time now, by the platform's clock.
    static MyDateTime Now();

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    /// Whole milliseconds from the start of 1970 (UTC) to the present instant, whatever this value holds: it is what
    /// the social layer seeds its generator with, and a second-resolution value would lose the milliseconds.
    std::int64_t MillisecondsFromJan1St1970() const;

    MyDateTime AddDays(int days) const;
    MyDateTime AddHours(int hours) const;
    MyDateTime AddSeconds(int seconds) const;

    /// -1 when `t1` is the earlier second, 1 when it is the later, 0 for the same.
    static int Compare(const MyDateTime& t1, const MyDateTime& t2);

    std::string ToString() const;
    /// The same second as the standard library's local time.
    std::chrono::local_seconds GetDateTime() const;

private:
    explicit MyDateTime(std::shared_ptr<const IDateTime_internal> dateTime) : _dateTime(std::move(dateTime)) {}

    std::shared_ptr<const IDateTime_internal> _dateTime;
};

/// What a `MyDateTime` holds, so that the way the reading is kept stays behind it.
class MyDateTime::IDateTime_internal {
public:
    virtual ~IDateTime_internal() = default;

    virtual int Year() const = 0;
    virtual int Month() const = 0;
    virtual int Day() const = 0;
    virtual int Hour() const = 0;
    virtual int Min() const = 0;
    virtual int Sec() const = 0;
    virtual std::int64_t MillisecondsFromJan1St1970() const = 0;
    /// The local time now, held the same way as this one.
    virtual std::shared_ptr<const IDateTime_internal> GetNow() const = 0;
    virtual std::shared_ptr<const IDateTime_internal> AddDays(int days) const = 0;
    virtual std::shared_ptr<const IDateTime_internal> AddHours(int hours) const = 0;
    virtual std::shared_ptr<const IDateTime_internal> AddSeconds(int seconds) const = 0;
    /// -1, 0 or 1 as this second lies before, at or after `t2`'s.
    virtual int Compare(const IDateTime_internal& t2) const = 0;
    /// The reading as the standard library's local time.
    virtual std::chrono::local_seconds ToLocalSeconds() const = 0;
};

/// A reading kept as the standard library's local seconds.
class MyDateTime::NativeDateTime final : public IDateTime_internal {
public:
    /// The start of 1970, from which the milliseconds count.
    static constexpr std::chrono::sys_days m_Jan1St1970{std::chrono::year{1970} / 1 / 1};

    explicit NativeDateTime(std::chrono::local_seconds dateTime) : m_DateTime(dateTime) {}

    int Year() const override;
    int Month() const override;
    int Day() const override;
    int Hour() const override;
    int Min() const override;
    int Sec() const override;
    std::int64_t MillisecondsFromJan1St1970() const override;
    std::shared_ptr<const IDateTime_internal> GetNow() const override;
    std::shared_ptr<const IDateTime_internal> AddDays(int days) const override;
    std::shared_ptr<const IDateTime_internal> AddHours(int hours) const override;
    std::shared_ptr<const IDateTime_internal> AddSeconds(int seconds) const override;
    int Compare(const IDateTime_internal& t2) const override;
    std::chrono::local_seconds ToLocalSeconds() const override { return m_DateTime; }

private:
    std::chrono::year_month_day Date() const;
    std::chrono::hh_mm_ss<std::chrono::seconds> TimeOfDay() const;

    std::chrono::local_seconds m_DateTime;
};

}  // namespace ottra::social
