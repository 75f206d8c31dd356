#include <gmock/gmock.h>

#include "support/LogCapture.h"
#include "ui/GameVer.h"
#include "ui/strings/NodeMediator.h"
#include "ui/strings/NumberFormat.h"

namespace ottra {
namespace {

TEST(NumberFormat, GroupsDigitsAndShortensThousands) {
    EXPECT_EQ(BigNumberFormatter::Format(999), "999");
    EXPECT_EQ(BigNumberFormatter::Format(1234567), "1 234 567");
    EXPECT_EQ(BigNumberFormatter::Format(-123456), "-123 456");
    EXPECT_EQ(StringUtils::InsertDigitSpacing("1234567", 3, 1, true), "123 456 7");
    EXPECT_EQ(StringUtils::InsertDigitSpacing("12 345", 0, 1), "12345");
    for (const auto& [value, text] : {std::pair(999, "999"), {10000, "10K"}, {1050, "1.05K"}, {1005, "1.005K"}}) {
        EXPECT_EQ(StringUtils::GetThousandValue(value), text);
    }
}

TEST(GameVer, TheFirstNumberThatDiffersDecides) {
    EXPECT_TRUE(GameVer("1.9.5").IsLowerThan(GameVer("1.10.0")));
    EXPECT_TRUE(GameVer("2.0.0").IsGreaterThan(GameVer("1.9.9")));
    EXPECT_FALSE(GameVer("1.2").IsLowerThan(GameVer("1.2.3")));
    EXPECT_FALSE(GameVer("1.2.3.4").IsCorrectVersiont());
}

TEST(NodeMediator, TypesAttributesByTheirLookAndWarnsOfAWrongReading) {
    NodeMediator node;
    ASSERT_TRUE(node.LoadFromXml(R"(<a whole="-3" fraction="-2.7" version="1.2.3" dash="-"><b/></a>)"));
    const test::LogCapture log;
    EXPECT_EQ(node.GetAttribute("fraction", 0), -2);
    EXPECT_EQ(node.GetAttribute("version", ""), "1.2.3");
    EXPECT_EQ(node.GetAttribute("dash", ""), "-");
    EXPECT_THAT(log.Warnings(), testing::IsEmpty());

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
    clone->GetChildNode("x")->PushAttribute("n", "1");
    EXPECT_FALSE(tree.IsTreeIdentical(clone.get()));
}

}  // namespace
}  // namespace ottra
