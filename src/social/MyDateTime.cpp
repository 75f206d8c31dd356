/*
 * Implements a calendar date and time in whole seconds, without a time zone. `MyDateTime` forwards
 * to an immutable implementation object, `NativeDateTime`, which does the calendar work with
 * `std::chrono`. Adding time builds a new object and leaves the old one as it was, so copies can
 * share one. The present moment comes from the platform's clock.
 */
#include "social/MyDateTime.h"

#include <fmt/format.h>

#include "base/DateTime.h"
#include "platform/Platform.h"

namespace ottra::social {
namespace {

using std::chrono::days;
using std::chrono::floor;
using std::chrono::hours;
using std::chrono::local_seconds;
using std::chrono::milliseconds;
using std::chrono::minutes;
using std::chrono::seconds;

/// The reading from which `Now` asks for the present one.
constexpr local_seconds NOW_SOURCE =
    std::chrono::local_days{std::chrono::year{1983} / 1 / 21} + hours{13} + minutes{15};

/// A moment of the platform's clock on the standard library's scale, cut to the whole millisecond.
milliseconds SinceUnixEpoch(DateTime moment) {
    // A tick is 100 nanoseconds, so 12,345 ticks past the epoch give 1 ms. `floor` rounds towards
    // the earlier moment, also before 1970: -1 tick gives -1 ms, not 0.
    return floor<milliseconds>(
        std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>(moment.Ticks() - DateTime::UNIX_EPOCH_TICKS));
}

template <class Duration>
std::shared_ptr<const MyDateTime::IDateTime_internal> Moved(local_seconds from, Duration by) {
    // Days, hours and seconds all convert to seconds without loss, so the sum stays in whole
    // seconds.
    return std::make_shared<MyDateTime::NativeDateTime>(from + by);
}

}  // namespace

MyDateTime::MyDateTime(int year, int month, int day, int hour, int min, int sec) {
    // Counting months from January lets a month outside 1 to 12 roll into another year: month 14
    // of 2023 is January plus 13 months, February 2024.
    const std::chrono::year_month first = std::chrono::year{year} / 1 + std::chrono::months{month - 1};
    const std::chrono::local_days date{first / 1};
    // Days are counted from the first of the month, so 31 April becomes 1 May and day 0 the last
    // day of the month before. Hours, minutes and seconds carry over likewise: hour 24 is midnight
    // of the next day.
    _dateTime = std::make_shared<NativeDateTime>(date + days{day - 1} + hours{hour} + minutes{min} + seconds{sec});
}

MyDateTime MyDateTime::Now() {
    // `GetNow` reads only the platform's clock, so the source reading has no effect on the result.
    return MyDateTime(NativeDateTime(NOW_SOURCE).GetNow());
}

int MyDateTime::Year() const {
    return _dateTime->Year();
}

int MyDateTime::Month() const {
    return _dateTime->Month();
}

int MyDateTime::Day() const {
    return _dateTime->Day();
}

int MyDateTime::Hour() const {
    return _dateTime->Hour();
}

int MyDateTime::Minute() const {
    return _dateTime->Min();
}

int MyDateTime::Second() const {
    return _dateTime->Sec();
}

std::int64_t MyDateTime::MillisecondsFromJan1St1970() const {
    return _dateTime->MillisecondsFromJan1St1970();
}

MyDateTime MyDateTime::AddDays(int days) const {
    return MyDateTime(_dateTime->AddDays(days));
}

// An hour is a fixed 3600 seconds, with no daylight-saving shift. Negative values go back: 00:30
// with -1 gives 23:30 of the day before.
MyDateTime MyDateTime::AddHours(int hours) const {
    return MyDateTime(_dateTime->AddHours(hours));
}

MyDateTime MyDateTime::AddSeconds(int seconds) const {
    return MyDateTime(_dateTime->AddSeconds(seconds));
}

int MyDateTime::Compare(const MyDateTime& t1, const MyDateTime& t2) {
    return t1._dateTime->Compare(*t2._dateTime);
}

// Numbers are not padded, so March prints as `Month=3`.
std::string MyDateTime::ToString() const {
    return fmt::format("[MyDateTime: Year={}, Month={}, Day={}, Hour={}, Minute={}, Second={}]", Year(), Month(), Day(),
                       Hour(), Minute(), Second());
}

local_seconds MyDateTime::GetDateTime() const {
    return _dateTime->ToLocalSeconds();
}

std::chrono::year_month_day MyDateTime::NativeDateTime::Date() const {
    // `floor` matters before 1970: 23:00 on 31 December 1969 is -3600 seconds, which rounds down
    // to day -1. Rounding towards zero would give 1 January 1970.
    return std::chrono::year_month_day{floor<days>(m_DateTime)};
}

std::chrono::hh_mm_ss<seconds> MyDateTime::NativeDateTime::TimeOfDay() const {
    // Subtracting the same floored day leaves a time from 0 up to, but not including, 24 hours.
    // For -3600 seconds that is -3600 + 86400 = 82800, or 23:00.
    return std::chrono::hh_mm_ss<seconds>{m_DateTime - floor<days>(m_DateTime)};
}

int MyDateTime::NativeDateTime::Year() const {
    return static_cast<int>(Date().year());
}

int MyDateTime::NativeDateTime::Month() const {
    // `std::chrono::month` converts explicitly to `unsigned` only, hence the two casts; `day` is
    // the same.
    return static_cast<int>(static_cast<unsigned>(Date().month()));
}

int MyDateTime::NativeDateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Date().day()));
}

int MyDateTime::NativeDateTime::Hour() const {
    return static_cast<int>(TimeOfDay().hours().count());
}

int MyDateTime::NativeDateTime::Min() const {
    return static_cast<int>(TimeOfDay().minutes().count());
}

int MyDateTime::NativeDateTime::Sec() const {
    return static_cast<int>(TimeOfDay().seconds().count());
}

std::int64_t MyDateTime::NativeDateTime::MillisecondsFromJan1St1970() const {
    // Uses the clock's present UTC moment, not the reading held in `m_DateTime`.
    const std::chrono::sys_time<milliseconds> now{SinceUnixEpoch(platform::Current().clock.UtcNow())};
    return (now - m_Jan1St1970).count();
}

std::shared_ptr<const MyDateTime::IDateTime_internal> MyDateTime::NativeDateTime::GetNow() const {
    // The local clock's count is placed directly on the zoneless scale, so the fields read as
    // local wall time. Milliseconds are dropped: 12:00:05.900 becomes 12:00:05.
    return std::make_shared<NativeDateTime>(
        floor<seconds>(local_seconds{} + SinceUnixEpoch(platform::Current().clock.LocalNow())));
}

std::shared_ptr<const MyDateTime::IDateTime_internal> MyDateTime::NativeDateTime::AddDays(int days) const {
    return Moved(m_DateTime, std::chrono::days{days});
}

std::shared_ptr<const MyDateTime::IDateTime_internal> MyDateTime::NativeDateTime::AddHours(int hours) const {
    return Moved(m_DateTime, std::chrono::hours{hours});
}

std::shared_ptr<const MyDateTime::IDateTime_internal> MyDateTime::NativeDateTime::AddSeconds(int seconds) const {
    return Moved(m_DateTime, std::chrono::seconds{seconds});
}

int MyDateTime::NativeDateTime::Compare(const IDateTime_internal& t2) const {
    // The other side is read through the interface, so it need not be a `NativeDateTime`. The
    // result is -1 if this reading is earlier, 1 if later and 0 if both fall on the same second.
    const local_seconds other = t2.ToLocalSeconds();
    return m_DateTime < other ? -1 : (other < m_DateTime ? 1 : 0);
}

}  // namespace ottra::social
