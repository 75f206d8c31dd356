#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ottra {

struct BigNumberFormatter {
    /// Digits in groups of three: "1 234 567", "-1 000".
    static std::string Format(std::int64_t num);
};

struct StringUtils {
    /// From a thousand on in thousands, without rounding: "999", "1K", "1.05K".
    static std::string GetThousandValue(int val);

    /// Removes the spaces from `value` and puts `spaceCount` of them between groups of `groupeCount` characters. The
    /// short group is the first, or with `isRevesse` the last.
    static std::string InsertDigitSpacing(std::string_view value, int groupeCount, int spaceCount,
                                          bool isRevesse = false);
};

/// How much of a countdown a label shows. Each number has two digits at least.
enum class eCountdown {
    MINUTES,          ///< "75:00" for 4,500 s: the minutes run on past the hour.
    MINUTES_OF_HOUR,  ///< "15:00" for 4,500 s: whole hours are left out.
    HOURS,            ///< "01 : 15 : 00" for 4,500 s; the hours run on past a day.
};

/// The whole seconds of `seconds`, a negative time counting as none, as a countdown.
std::string FormatCountdown(double seconds, eCountdown form);

}  // namespace ottra
