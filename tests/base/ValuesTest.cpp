/*
 * Covers the small value helpers on their edges: parsing, rounding, dates, decimals, text, JSON,
 * the ordered map and assertions. The refused inputs are the heart of it, since callers rely on an
 * empty result instead of a half-read value.
 */
#include <gmock/gmock.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "base/Assert.h"
#include "base/DateTime.h"
#include "base/Decimal.h"
#include "base/EnumNames.h"
#include "base/Json.h"
#include "base/Numbers.h"
#include "base/OrderedMap.h"
#include "base/Parse.h"
#include "support/LogCapture.h"

namespace ottra {
namespace {

using namespace testing;

enum class eTide { LOW, HIGH };
// Lets messages print `HIGH` by name; a value outside the list, such as 7, appears as its number.
constexpr auto EnumNames(eTide) {
    return NamesInOrder<eTide>("LOW", "HIGH");
}

TEST(Parse, TakesOnlyAWholeTextThatFits) {
    EXPECT_EQ(Parse<int>(" +42\n"), 42);
    EXPECT_EQ(Parse<float>("-1.5e2"), -150.0f);
    EXPECT_EQ(Parse<bool>("True"), true);
    // The last text is one more than the largest `int`.
    for (const char* text : {"", "+-1", "4 2", "42x", "1.5", "2147483648"}) {
        EXPECT_EQ(Parse<int>(text), std::nullopt) << text;
    }
    // A comma is no decimal point, and 1e39 exceeds the range of `float`; neither infinity nor a
    // rounded value may come back.
    for (const char* text : {"1,5", "nan", "inf", "1e39"}) {
        EXPECT_EQ(Parse<float>(text), std::nullopt) << text;
    }
}

TEST(Numbers, RoundHalfToEvenAndSaturate) {
    // Ties go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(TruncateToInt(-1e30), INT_MIN);
    EXPECT_EQ(TruncateToInt<std::int64_t>(1e30), INT64_MAX);
    EXPECT_EQ(TruncateToInt(NAN), 0);
    EXPECT_EQ(WrappingAdd(INT_MAX, 1), INT_MIN);
}

TEST(DateTime, AgreesWithUnixTimeAndRefusesImpossibleDates) {
    EXPECT_EQ(DateTime::ParseIso("2001-09-09T01:46:40Z"), DateTime::FromUnixSeconds(1'000'000'000));
    // Ticks count 100 nanoseconds from the start of year 1, so a quarter of a second is 2,500,000.
    EXPECT_EQ(DateTime::ParseIso("0001-01-01 00:00:00.25"), DateTime(2'500'000));
    EXPECT_EQ(DateTime(DateTime::MAX_TICKS).ToIso(), "9999-12-31T23:59:59");
    // No leap day, a one-digit month, hour 24, a "T" without a time, and year zero.
    for (const char* text : {"2023-02-29", "2024-1-01", "2024-01-01T24:00", "2024-01-01T", "0000-01-01"}) {
        EXPECT_EQ(DateTime::ParseIso(text), std::nullopt) << text;
    }
}

TEST(Decimal, AddsExactly) {
    // With `double` the sum would print as 0.30000000000000004.
    EXPECT_EQ((*Decimal::Parse("0.1") + *Decimal::Parse("0.2")).ToString(), "0.3");
    EXPECT_EQ(Decimal::Parse("100")->ToString(), "100");
    EXPECT_EQ(Decimal::Parse("-0.05")->ToString(), "-0.05");
}

TEST(Text, SurvivesMalformedUtf8) {
    // The cut-off sequence of two bytes yields a single replacement character.
    EXPECT_EQ(DecodeUtf8("a\xC3\xA9\xE2\x82"), U"a\u00E9\uFFFD");
    EXPECT_EQ(EncodeUtf8(U"\u20AC\U0001F40B"), "\xE2\x82\xAC\xF0\x9F\x90\x8B");
    EXPECT_EQ(PercentEncode("a b&\xC3\xA9~"), "a%20b%26%C3%A9~");
}

TEST(Json, RefusesNestingThatWouldOverflowTheStack) {
    EXPECT_FALSE(ParseJson(std::string(100'000, '[') + std::string(100'000, ']')).has_value());
    // The brackets here lie inside a string, behind an escaped quote, and must not count as
    // nesting.
    EXPECT_TRUE(ParseJson("[\"\\\"" + std::string(1000, '[') + "\"]").has_value());
}

TEST(OrderedMap, ReplacesInPlaceAndRefusesADuplicate) {
    OrderedMap<std::string, int> map{{"b", 1}, {"a", 2}};
    map.Set("b", 3);
    // "b" keeps its first place with the new value.
    EXPECT_EQ(*map.begin(), std::pair(std::string("b"), 3));
    EXPECT_THROW(map.Add("a", 4), std::invalid_argument);
}

TEST(Assert, WarnsWithTheCallerAndNamesEnumerations) {
    const test::LogCapture log;
    EXPECT_TRUE(Assert::Check(true, "unseen"));
    EXPECT_FALSE(Assert::Check(false, "Not found case label {} {}", eTide::HIGH, static_cast<eTide>(7)));
    EXPECT_THAT(log.Warnings(), ElementsAre(MatchesRegex(R"(\[Assert \] .*TestBody.*: Not found case label HIGH 7)")));
}

}  // namespace
}  // namespace ottra
