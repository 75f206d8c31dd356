#include <gmock/gmock.h>

#include "model/special/LockPart.h"
#include "model/special/SoundInLevels.h"
#include "model/special/Vocabulary.h"
#include "support/LogCapture.h"

namespace ottra::model {
namespace {

TEST(Vocabulary, CodesAreExactAndAnythingElseIsReported) {
    const test::LogCapture log;
    EXPECT_EQ(CardFaceConvert::ToEnum("10"), eCardFace::_10);
    EXPECT_EQ(CardFaceConvert::ToStr(eCardFace::UNKNOWN), "U");
    EXPECT_EQ(QuestItemConvert::ToStr(eQuestItem::ITEM_1), "OTTRA_MERIVALE_PORTRET");
    EXPECT_EQ(QuestItemConvert::ToEnum("ITEM_30"), eQuestItem::ITEM_30);
    EXPECT_TRUE(log.Warnings().empty());

    EXPECT_EQ(CardFaceConvert::ToEnum("END"), eCardFace::_END);
    EXPECT_EQ(SuitConvert::ToEnum("heart"), eSuit::_END);
    EXPECT_EQ(QuestItemConvert::ToEnum("ITEM_1"), eQuestItem::_END);
    EXPECT_EQ(ColorConvert::ToStr(eColor::_END), "");
    ASSERT_EQ(log.Warnings().size(), 4u);
    EXPECT_THAT(log.Warnings().back(), testing::EndsWith("Not found case label _END"));
}

TEST(Vocabulary, EveryLockPartSurvivesASave) {
    const auto& parts = LockPartFactory::AllLockParts();
    ASSERT_EQ(parts.size(), 19u);
    EXPECT_EQ(parts[6], LockPartFace(eCardFace::_A));
    for (const ILockPart& part : parts) {
        EXPECT_EQ(LockPartFactory::Deserialize(LockPartFactory::Serialize(part)), part);
    }
}

TEST(Vocabulary, LevelsTakeTurnsThroughFiveTunes) {
    EXPECT_EQ(SoundInLevels::GetSoundName(5), "level_5");
    EXPECT_EQ(SoundInLevels::GetSoundName(6), "level_1");
}

}  // namespace
}  // namespace ottra::model
