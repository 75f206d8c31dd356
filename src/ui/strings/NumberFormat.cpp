/*
 * Turns numbers and times into the short texts that labels show. All of it is plain computation
 * without shared state, and BigNumberFormatter builds on the grouping in StringUtils.
 */
#include "ui/strings/NumberFormat.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Numbers.h"
#include "base/Text.h"

namespace ottra {

std::string BigNumberFormatter::Format(std::int64_t num) {
    // The sign is cut from the text instead of negating the number, since the lowest int64 has no
    // positive counterpart. Left in, it would count as a character: "-123456" would become "- 123
    // 456".
    const std::string digits = std::to_string(num).substr(num < 0 ? 1 : 0);
    return (num < 0 ? "-" : "") + StringUtils::InsertDigitSpacing(digits, 3, 1);
}

std::string StringUtils::GetThousandValue(int val) {
    // Negative values also end here and stay unshortened.
    if (val < 1000) {
        return std::to_string(val);
    }
    if (val % 1000 == 0) {
        return fmt::format("{}K", val / 1000);
    }
    // 1050 gives "1.050", and cutting the trailing zeros leaves "1.05". Whole thousands have
    // returned already, or 2000 would end as "2.K".
    const std::string exact = fmt::format("{}.{:03}", val / 1000, val % 1000);
    return exact.substr(0, exact.find_last_not_of('0') + 1) + "K";
}

std::string StringUtils::InsertDigitSpacing(std::string_view value, int groupeCount, int spaceCount, bool isRevesse) {
    const std::string characters = ReplaceAll(value, " ", "");
    if (groupeCount < 1) {
        return characters;
    }
    std::string text;
    for (int i = 0; i < Count(characters); ++i) {
        // For "1234567" in threes, 6 and 3 characters are left at i = 1 and i = 4, which gives "1
        // 234 567". Counting from the front breaks at 3 and 6 instead: "123 456 7". The test for i
        // > 0 prevents a leading gap.
        const int fromFullEnd = isRevesse ? i : Count(characters) - i;
        if (i > 0 && fromFullEnd % groupeCount == 0) {
            text.append(std::max(spaceCount, 0), ' ');
        }
        text += characters[i];
    }
    return text;
}

std::string FormatCountdown(double seconds, eCountdown form) {
    // Part seconds are dropped, so 59.9 shows as "00:59" and the last second already reads
    // "00:00".
    const auto whole = TruncateToInt<std::int64_t>(std::max(seconds, 0.0));
    switch (form) {
        case eCountdown::MINUTES: return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
        case eCountdown::MINUTES_OF_HOUR: return fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
        case eCountdown::HOURS: return fmt::format("{:02} : {:02} : {:02}", whole / 3600, whole / 60 % 60, whole % 60);
    }
    return {};
}

}  // namespace ottra
