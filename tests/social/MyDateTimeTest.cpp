/*
 * Checks a calendar time with whole seconds: its text, its sums, its comparison and its reading of
 * the platform's clock. Expected values are mostly built by Text from plain fields, so a failure
 * shows two readable times. The samples sit 30 seconds before the end of a leap day, where one
 * small step changes the minute, hour, day and month together.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/DateTime.h"
#include "platform/Platform.h"
#include "social/MyDateTime.h"

namespace ottra::social {
namespace {

/// The text of a reading made from its fields, to compare readings at a glance.
std::string Text(int year, int month, int day, int hour, int minute, int second) {
    return MyDateTime(year, month, day, hour, minute, second).ToString();
}

TEST(MyDateTimeTest, ReadsBackItsFieldsAsTextAndAsTheLibrarysLocalTime) {
    const MyDateTime time(2024, 2, 29, 23, 59, 30);
    EXPECT_EQ(time.ToString(), "[MyDateTime: Year=2024, Month=2, Day=29, Hour=23, Minute=59, Second=30]");
    EXPECT_EQ(time.GetDateTime(), std::chrono::local_days{std::chrono::year{2024} / 2 / 29} + std::chrono::hours{23} +
                                      std::chrono::minutes{59} + std::chrono::seconds{30});
}

// From 29 February 2024, 365 days lead to 28 February 2025, since the next leap day is not there
// to land on. In the last case 29 February 2023 is 1 March, and hour 24 moves it on to 2 March.
TEST(MyDateTimeTest, SumsCarryAcrossDaysMonthsAndTheLeapDayAndLeaveTheOriginal) {
    const MyDateTime leapEve(2024, 2, 29, 23, 59, 30);
    const struct {
        MyDateTime sum;
        std::string expected;
    } cases[] = {
        {leapEve.AddSeconds(30), Text(2024, 3, 1, 0, 0, 0)},
        {leapEve.AddSeconds(-90), Text(2024, 2, 29, 23, 58, 0)},
        {leapEve.AddHours(-24), Text(2024, 2, 28, 23, 59, 30)},
        {leapEve.AddDays(1), Text(2024, 3, 1, 23, 59, 30)},
        {leapEve.AddDays(365), Text(2025, 2, 28, 23, 59, 30)},
        // Fields past their range carry upwards as the sums do.
        {MyDateTime(2023, 13, 1, 0, 0, 0), Text(2024, 1, 1, 0, 0, 0)},
        {MyDateTime(2023, 2, 29, 24, 0, 0), Text(2023, 3, 2, 0, 0, 0)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.sum.ToString(), c.expected);
    }
    EXPECT_EQ(leapEve.ToString(), Text(2024, 2, 29, 23, 59, 30));
}

TEST(MyDateTimeTest, ComparesBySecond) {
    const MyDateTime time(2024, 2, 29, 23, 59, 30);
    EXPECT_EQ(MyDateTime::Compare(time, time.AddSeconds(1)), -1);
    EXPECT_EQ(MyDateTime::Compare(time.AddDays(1), time), 1);
    // One hour forward and 3600 seconds back meet at the same second, which counts as equal.
    EXPECT_EQ(MyDateTime::Compare(time, time.AddHours(1).AddSeconds(-3600)), 0);
}

TEST(MyDateTimeTest, NowIsThePlatformsLocalSecondAndItsMillisecondsCountFrom1970) {
    // The extra 250 ms are dropped from the text but kept in the millisecond count: 1 March 2024
    // at midnight is 1,709,251,200 s, less 30 s, plus 0.25 s.
    const DateTime start = DateTime::FromDate(2024, 2, 29, 23, 59, 30) + TimeSpan::FromMilliseconds(250);
    const platform::Platform platform({.startTime = start});
    const MyDateTime now = MyDateTime::Now();
    EXPECT_EQ(now.ToString(), Text(2024, 2, 29, 23, 59, 30));
    EXPECT_EQ(now.MillisecondsFromJan1St1970(), 1'709'251'170'250);
}

}  // namespace
}  // namespace ottra::social
