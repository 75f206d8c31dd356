/*
 * Checks the text side of the interface: number and countdown formats, the string table, version
 * comparison and the typed XML nodes. The format and version tests compare plain results. The
 * string table test writes its own files to a temporary folder and watches the change event and
 * the log, while the node tests parse short XML strings. Warnings are part of the expected
 * behaviour, so log capture begins before the calls whose warnings are counted.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <limits>

#include "platform/Platform.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "ui/GameVer.h"
#include "ui/strings/NodeMediator.h"
#include "ui/strings/NumberFormat.h"
#include "ui/strings/StringManager.h"

namespace ottra {
namespace {

TEST(NumberFormat, GroupsDigitsAndShortensThousands) {
    EXPECT_EQ(BigNumberFormatter::Format(999), "999");
    EXPECT_EQ(BigNumberFormatter::Format(1234567), "1 234 567");
    EXPECT_EQ(BigNumberFormatter::Format(-123456), "-123 456");
    // With the last argument true, groups are counted from the left and the short one comes last.
    // On the next line, a group size of 0 removes the spacing already present.
    EXPECT_EQ(StringUtils::InsertDigitSpacing("1234567", 3, 1, true), "123 456 7");
    EXPECT_EQ(StringUtils::InsertDigitSpacing("12 345", 0, 1), "12345");
    // Values below a thousand stay as they are. Above that, the fraction keeps as many digits as
    // it needs: 1050 gives 1.05K and 1005 gives 1.005K.
    for (const auto& [value, text] : {std::pair(999, "999"), {10000, "10K"}, {1050, "1.05K"}, {1005, "1.005K"}}) {
        EXPECT_EQ(StringUtils::GetThousandValue(value), text);
    }
}

TEST(NumberFormat, ACountdownShowsWholeSecondsInEachOfItsForms) {
    struct Case {
        double seconds;
        eCountdown form;
        const char* text;
    };
    // Fractions are cut and not rounded, so 59.9 shows 59 seconds. The second 3725 is 1 hour, 2
    // minutes and 5 seconds; MINUTES_OF_HOUR drops the hour, and HOURS shows it. MINUTES and HOURS
    // don't wrap, as 75 and 100 show, while negative times and NaN give zeros.
    const Case cases[] = {
        {4500, eCountdown::MINUTES, "75:00"},
        {59.9, eCountdown::MINUTES, "00:59"},
        {-3, eCountdown::MINUTES, "00:00"},
        {3725, eCountdown::MINUTES_OF_HOUR, "02:05"},
        {600, eCountdown::MINUTES_OF_HOUR, "10:00"},
        {-4, eCountdown::MINUTES_OF_HOUR, "00:00"},
        {3725, eCountdown::HOURS, "01 : 02 : 05"},
        {360000, eCountdown::HOURS, "100 : 00 : 00"},
        {-4, eCountdown::HOURS, "00 : 00 : 00"},
        {std::numeric_limits<double>::quiet_NaN(), eCountdown::HOURS, "00 : 00 : 00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatCountdown(c.seconds, c.form), c.text) << c.seconds;
    }
}

TEST(StringManager, ReadsItsTableAndLeavesEverythingAsItWasForATableItCannotRead) {
    const test::TempFolder folder;
    const auto write = [&folder](const std::string& name, std::string_view xml) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything reads it.
        std::ofstream(folder.Path() / (name + ".xml")) << xml;
    };
    write("strings_xx", R"(<Stringlist>
        <Text id="TWICE" value="first"/> <Text id="TWICE" value="later"/>
        <Text id="LINES" value="one[endl]two"/> <Text id="QUOTES" value="[quote]a[quote] [quote2]b[quote2]"/>
        <Text id="NUMBER" value="42"/> <Text id="NOT_A_NUMBER" value="1.2.3"/> <Note id="NOTE" value="skipped"/>
      </Stringlist>)");
    // Two ways to be unreadable: this table has the wrong root element, and the next one is cut
    // off before its root closes. A third name, "missing", is never written.
    write("strings_untitled", R"(<Words><Text id="TWICE" value="other"/></Words>)");
    write("strings_broken", R"(<Stringlist><Text id="TWICE" value="other")");
    const platform::Platform platform({.builtData = folder.Path()});
    StringManager& strings = StringManager::Inst();
    Lifetime listener;
    std::vector<std::string> changes;
    strings.ev_OnChangeLanguage().Subscribe(&listener,
                                            [&changes](const std::string& code) { changes.push_back(code); });

    const test::LogCapture log;
    ASSERT_TRUE(strings.SetLanguage("xx"));
    EXPECT_THAT(log.Warnings(), testing::SizeIs(1));  // The number-shaped value.
    // When an id comes twice, the later value wins.
    EXPECT_EQ(strings.GetString("TWICE"), "later");
    EXPECT_EQ(strings.GetString("LINES"), "one\ntwo");
    EXPECT_EQ(strings.GetString("QUOTES"), "\"a\" 'b'");
    // 42 is typed as a number by its look, so reading it as a string gives empty text and the
    // warning counted above. 1.2.3 doesn't look like a number and comes through whole.
    EXPECT_EQ(strings.GetString("NUMBER"), "");
    EXPECT_EQ(strings.GetString("NOT_A_NUMBER"), "1.2.3");
    EXPECT_EQ(strings.GetString("NOTE"), "UNKNOWN");

    for (const std::string_view unreadable : {"untitled", "broken", "missing"}) {
        EXPECT_FALSE(strings.SetLanguage(unreadable)) << unreadable;
    }
    // A failed load must leave the language, its strings and the listeners untouched, so "xx" is
    // still the single change reported.
    EXPECT_EQ(strings.GetLanguage(), "xx");
    EXPECT_EQ(strings.GetString("TWICE"), "later");
    EXPECT_THAT(changes, testing::ElementsAre("xx"));
}

TEST(GameVer, TheFirstNumberThatDiffersDecides) {
    // The parts are compared as numbers: 9 is below 10, though as text "1.10.0" would sort first.
    EXPECT_TRUE(GameVer("1.9.5").IsLowerThan(GameVer("1.10.0")));
    EXPECT_TRUE(GameVer("2.0.0").IsGreaterThan(GameVer("1.9.9")));
    // A version that is merely shorter isn't lower, and one with four parts isn't a correct
    // version.
    EXPECT_FALSE(GameVer("1.2").IsLowerThan(GameVer("1.2.3")));
    EXPECT_FALSE(GameVer("1.2.3.4").IsCorrectVersiont());
}

TEST(NodeMediator, TypesAttributesByTheirLookAndWarnsOfAWrongReading) {
    NodeMediator node;
    ASSERT_TRUE(node.LoadFromXml(R"(<a whole="-3" fraction="-2.7" version="1.2.3" dash="-"><b/></a>)"));
    const test::LogCapture log;
    // Reading a fraction as an int drops the part after the point, so -2.7 gives -2, and this is
    // allowed without a warning. A lone dash stays a string.
    EXPECT_EQ(node.GetAttribute("fraction", 0), -2);
    EXPECT_EQ(node.GetAttribute("version", ""), "1.2.3");
    EXPECT_EQ(node.GetAttribute("dash", ""), "-");
    EXPECT_THAT(log.Warnings(), testing::IsEmpty());

    // The attribute exists but holds an int, so the result is empty and not the fallback. This
    // wrong reading, the child index past the single child and the second root element give one
    // warning each, in that order.
    EXPECT_EQ(node.GetAttribute("whole", "fallback"), "");
    EXPECT_EQ(node.GetChildNode(1), nullptr);
    EXPECT_FALSE(node.LoadFromXml("<a/><a/>"));
    EXPECT_THAT(log.Warnings(), testing::ElementsAre(testing::EndsWith("whole: INT, but try to read as STRING"),
                                                     testing::EndsWith(": 1"), testing::EndsWith(": 2")));
}

TEST(NodeMediator, AClonedTreeIsIdenticalUntilOneSideChanges) {
    NodeMediator tree;
    tree.LoadFromXml(R"(<a><x n="1"/><y/></a>)");
    const NodeMediator::Node clone = tree.CloneMe();
    EXPECT_TRUE(tree.IsTreeIdentical(clone.get()));
    // The characters are the same, but this value is pushed as a string, while n="1" was typed as
    // a number when it was parsed.
    clone->GetChildNode("x")->PushAttribute("n", "1");
    EXPECT_FALSE(tree.IsTreeIdentical(clone.get()));
}

}  // namespace
}  // namespace ottra
