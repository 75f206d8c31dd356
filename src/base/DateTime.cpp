/*
 * Does clock and calendar arithmetic on 64-bit tick counts. Calendar work goes through
 * `std::chrono` days, which count from 1970, so `UNIX_EPOCH_DAY` is subtracted on the way there
 * and added on the way back. `ParseIso` has an `IsoReader` consume the text field by field, checks
 * the ranges at the end and hands the numbers to `FromDate`, which checks nothing itself.
 */
#include "base/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "base/Numbers.h"
#include "base/Text.h"

namespace ottra {
namespace {

// Comes to 719162, the days from the start of year 1 to 1970-01-01; the division leaves no
// remainder.
constexpr std::int64_t UNIX_EPOCH_DAY = DateTime::UNIX_EPOCH_TICKS / TimeSpan::TICKS_PER_DAY;

// Multiplies before it rounds, so fractions of the unit survive: 1.5 seconds become 15,000,000
// ticks.
TimeSpan Scaled(double amount, std::int64_t unit) {
    return TimeSpan(RoundToInt<std::int64_t>(amount * static_cast<double>(unit)));
}

std::chrono::year_month_day CalendarDay(int year, int month, int day) {
    return std::chrono::year(year) / month / day;
}

std::chrono::year_month_day CalendarDay(DateTime time) {
    // Ticks outside years 1 to 9999 answer the date at the nearer end. The lower bound also
    // matters for the division, which would cut a negative count toward zero and so land on the
    // wrong day.
    const std::int64_t ticks = std::clamp<std::int64_t>(time.Ticks(), 0, DateTime::MAX_TICKS);
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::TICKS_PER_DAY - UNIX_EPOCH_DAY));
}

/// Consumes a text from the front, and remembers whether every number was there.
class IsoReader {
public:
    explicit IsoReader(std::string_view text) : _rest(text) {}

    bool Skip(char expected) {
        const bool isThere = _rest.starts_with(expected);
        _rest.remove_prefix(isThere ? 1 : 0);
        return isThere;
    }

    bool IsAtDigit() const { return !_rest.empty() && _rest.front() >= '0' && _rest.front() <= '9'; }

    // Needs exactly that many digits. A missing one marks the whole read as failed and answers 0,
    // so the caller can read on and ask just once, at the end.
    int Number(int digits) {
        int value = 0;
        for (int i = 0; i < digits; ++i) {
            if (!IsAtDigit()) {
                _isSound = false;
                return 0;
            }
            value = value * 10 + (_rest.front() - '0');
            _rest.remove_prefix(1);
        }
        return value;
    }

    int NumberAfter(char separator) {
        _isSound = Skip(separator) && _isSound;
        return Number(2);
    }

    TimeSpan FractionOfSecond() {
        std::int64_t ticks = 0;
        // The first digit is worth 1,000,000 ticks and the next a tenth of that: "25" gives
        // 2,000,000 + 500,000. From the eighth digit on `place` is 0, so further digits are
        // consumed but add nothing.
        for (std::int64_t place = TimeSpan::TICKS_PER_SECOND / 10; IsAtDigit(); place /= 10) {
            ticks += Number(1) * place;
        }
        return TimeSpan(ticks);
    }

    bool IsWholeTextRead() const { return _isSound && _rest.empty(); }

private:
    std::string_view _rest;
    bool _isSound = true;
};

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return Scaled(milliseconds, TICKS_PER_MILLISECOND);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return Scaled(seconds, TICKS_PER_SECOND);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return Scaled(minutes, TICKS_PER_MINUTE);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return Scaled(hours, TICKS_PER_HOUR);
}

TimeSpan TimeSpan::FromDays(double days) {
    return Scaled(days, TICKS_PER_DAY);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    return TimeSpan(WrappingAdd(_ticks, other._ticks));
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    return TimeSpan(WrappingSubtract(_ticks, other._ticks));
}

DateTime DateTime::FromDate(int year, int month, int day, int hour, int minute, int second) {
    // January 1 of year 1 is day -719162 for `std::chrono`, which the epoch day brings to 0.
    const auto days = std::chrono::sys_days(CalendarDay(year, month, day)).time_since_epoch().count();
    return DateTime((days + UNIX_EPOCH_DAY) * TimeSpan::TICKS_PER_DAY + hour * TimeSpan::TICKS_PER_HOUR +
                    minute * TimeSpan::TICKS_PER_MINUTE + second * TimeSpan::TICKS_PER_SECOND);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return DateTime(UNIX_EPOCH_TICKS) + TimeSpan(WrappingMultiply(seconds, TimeSpan::TICKS_PER_SECOND));
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    IsoReader reader(Trim(text));
    const int year = reader.Number(4);
    const int month = reader.NumberAfter('-');
    const int day = reader.NumberAfter('-');

    const bool hasTime = reader.Skip('T') || reader.Skip(' ');
    const int hour = hasTime ? reader.Number(2) : 0;
    const int minute = hasTime ? reader.NumberAfter(':') : 0;
    const bool hasSeconds = hasTime && reader.Skip(':');
    const int second = hasSeconds ? reader.Number(2) : 0;
    const TimeSpan fraction = hasSeconds && reader.Skip('.') ? reader.FractionOfSecond() : TimeSpan();
    // The "Z" is optional and does not change the result. An offset such as "+02:00" stays unread
    // and makes the text fail below.
    reader.Skip('Z');

    // `ok()` turns down dates such as February 30 but accepts year 0, which lies before the first
    // tick, hence the separate test. Negative numbers cannot occur, as the reader takes digits
    // only.
    const bool exists = year >= 1 && CalendarDay(year, month, day).ok() && hour < 24 && minute < 60 && second < 60;
    if (!reader.IsWholeTextRead() || !exists) {
        return std::nullopt;
    }
    return FromDate(year, month, day, hour, minute, second) + fraction;
}

std::int64_t DateTime::UnixSeconds() const {
    // Cuts toward zero on both sides of 1970: half a second before the epoch also gives 0.
    return (*this - DateTime(UNIX_EPOCH_TICKS)).Ticks() / TimeSpan::TICKS_PER_SECOND;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(*this).year());
}

int DateTime::Month() const {
    // `std::chrono::month` converts to `unsigned` only, hence the two casts.
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).day()));
}

std::string DateTime::ToIso() const {
    const TimeSpan time = TimeOfDay();
    // Fractions of a second are cut off, not rounded.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), time.Hours(), time.Minutes(),
                       time.Seconds());
}

DateTime DateTime::operator+(TimeSpan span) const {
    return DateTime(WrappingAdd(_ticks, span.Ticks()));
}

DateTime DateTime::operator-(TimeSpan span) const {
    return DateTime(WrappingSubtract(_ticks, span.Ticks()));
}

TimeSpan DateTime::operator-(DateTime earlier) const {
    return TimeSpan(WrappingSubtract(_ticks, earlier._ticks));
}

}  // namespace ottra
