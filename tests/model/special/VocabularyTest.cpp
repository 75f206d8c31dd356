/*
 * Checks how enum codes, lock parts and level tunes turn into text or messages and back. The first
 * two tests read a LogCapture, since a conversion that fails leaves a warning there besides
 * returning _END, an empty string or nullopt. The last one needs no log: it compares tune names
 * for chosen levels, with FourLevelChapters supplying the chapters.
 */
#include <gmock/gmock.h>

#include <optional>
#include <vector>

#include "model/special/LockPart.h"
#include "model/special/SoundInLevels.h"
#include "model/special/Vocabulary.h"
#include "support/LogCapture.h"

namespace ottra::model {
namespace {

using namespace testing;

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
    // The four failed conversions above leave one warning apiece, ToStr of _END included.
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

    const test::LogCapture log;
    Msg<LockPartFactory::eMsgPart> unknown;
    unknown.Set(LockPartFactory::eMsgPart::TYPE, eLockType::_END);
    // The value is a valid face, so the type alone makes the message unreadable.
    unknown.Set(LockPartFactory::eMsgPart::VALUE, eCardFace::_Q);
    EXPECT_EQ(LockPartFactory::Deserialize(unknown), std::nullopt);
    EXPECT_THAT(log.Warnings(), ElementsAre(EndsWith("LockPartFactory.Deserialize: unkown lockType _END")));
}

/// Chapters of four levels each.
struct FourLevelChapters {
    struct Chapter {
        int start;
        int LevelStart() const { return start; }
        int LevelEnd() const { return start + 3; }
    };

    int ChaptersCount() const { return static_cast<int>(chapters.size()); }
    // Ids start at 1, so id 1 reads index 0; an id outside 1 to 3 makes at() throw.
    const Chapter* GetChapter(int id) const { return &chapters.at(id - 1); }

    std::vector<Chapter> chapters{{1}, {5}, {9}};
};

TEST(Vocabulary, LevelsTakeTurnsThroughFiveTunesAndChaptersKeepTheTuneOfTheirFirst) {
    // The expected names fit (level - 1) % 5 + 1: 5 gives 5, 6 gives 1, and 0 gives -1 + 1 = 0.
    EXPECT_EQ(SoundInLevels::GetSoundName(5), "level_5");
    EXPECT_EQ(SoundInLevels::GetSoundName(6), "level_1");
    EXPECT_EQ(SoundInLevels::GetSoundName(0), "level_0") << "The remainder keeps the sign";

    const FourLevelChapters chapters;
    // Level 8 lies in the chapter 5 to 8 and takes the tune of 5; level 12 takes that of 9, which
    // is 8 % 5 + 1 = 4.
    EXPECT_EQ(SoundInLevels::GetChapterSoundName(8, chapters), "level_5");
    EXPECT_EQ(SoundInLevels::GetChapterSoundName(12, chapters), "level_4");
    EXPECT_EQ(SoundInLevels::GetChapterSoundName(13, chapters), "level_1") << "Beyond the last chapter";
}

}  // namespace
}  // namespace ottra::model
