/*
 * Reads level JSON with ParseLevel, writes it back with Serialize, edits Level objects in memory
 * and turns rows of an older text format into cards. A fault in the structure must give no level,
 * while a wrong value in a sound structure must fall back and keep it. Both must leave warnings,
 * so a LogCapture is created ahead of the parse whose messages it collects.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "level/Level.h"
#include "level/legacy/LevelParserLantree.h"
#include "support/LogCapture.h"

namespace ottra::level {
namespace {

using namespace model;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

std::string WithCard(const std::string& card) {
    return R"({"talon_cards_count": 1, "cards": [)" + card + "]}";
}

TEST(LevelFile, EveryKindIsReadAndWrittenBackUnchanged) {
    const test::LogCapture log;
    const Json file = Json::parse(std::ifstream("tests/fuzz/LevelReader/every-kind.json"));
    const auto level = ParseLevel(7, file.dump());
    ASSERT_TRUE(level);

    EXPECT_EQ(level->Serialize().dump(), file.dump());
    EXPECT_THAT(level->Mode().TableCoordinates(), ElementsAre(Pair(0, 0), Pair(0, 1536), Pair(0, 3072)));
    EXPECT_EQ(level->GetTalonCard(0), (sTalonCard{eSuit::HEART, eCardFace::_5}));
    EXPECT_FALSE(level->GetTalonCard(-1).IsUnique());
    const auto& cards = level->Cards();
    EXPECT_EQ(cards[0]->Normal().Face(), eCardFace::_10);
    EXPECT_EQ(cards[3]->DoubleNominal().Suit_2(), eSuit::HEART);
    EXPECT_EQ(cards[3]->SizeY(), 248);
    EXPECT_EQ(cards[9]->Quest().Item(), eQuestItem::ITEM_2);
    EXPECT_THAT(log.Warnings(), IsEmpty());
}

TEST(LevelFile, AWrongStructureIsReportedAndGivesNoLevel) {
    const std::string malformed[] = {
        "",
        "[]",
        R"({"talon_cards_count": 1})",
        R"({"cards": {}})",
        R"({"cards": [], "talon_cards": [{"index": 3}, {"index": 3.5}]})",
        R"({"cards": [], "level_chains": {"chains": [{"k": "1", "c": []}]}})",
        R"({"cards": [], "level_chains": {"chains": 4}})",
        WithCard("7"),
        WithCard(R"({"type": "CAT"})"),
        WithCard(R"({"type": "LOCK", "lock": {}})"),
        WithCard(R"({"type": "WILD", "bloodsuckers": [1]})"),
    };
    for (const std::string& text : malformed) {
        // A new capture for each text, so that a warning about one input cannot satisfy the check
        // for the next.
        const test::LogCapture log;
        EXPECT_FALSE(ParseLevel(1, text)) << text;
        EXPECT_FALSE(log.Warnings().empty()) << text;
    }
}

TEST(LevelFile, WrongValuesAreReportedAndFallBack) {
    const test::LogCapture log;
    const auto level =
        ParseLevel(1, WithCard(R"({"y": "up", "rot": 1, "type": "QUEST_ITEM", "quest": {"item": "ITEM_2"},
        "bloodsuckers": [{"type": "bomb"}, {"type": "BOMB"}]})"));
    ASSERT_TRUE(level);

    const Card& card = *level->Cards().front();
    EXPECT_EQ(card.PosX(), 0);
    EXPECT_EQ(card.PosY(), 0);
    EXPECT_EQ(card.Quest().Item(), eQuestItem::_END);
    // "bomb" in lower case is not a known type, so that attachment is dropped. "BOMB" stays, with
    // 0 for the step count it does not give.
    ASSERT_EQ(card.Bloodsuckers().size(), 1u);
    EXPECT_EQ(card.Bloodsuckers()[0].To<BloodsuckerBomb>()->StepsCount, 0);
    EXPECT_EQ(log.Warnings().size(), 5u);  // "x", the item, the first attachment twice, "steps_count".
}

TEST(LevelFile, TheOldScrollFlagWinsOverTheMode) {
    const auto level = ParseLevel(
        1, R"({"level_mode": "VIRTUAL_TABLE", "is_scroll_table": true, "talon_cards_count": 2, "cards": []})");
    // The flag turns VIRTUAL_TABLE into SCROLLING_TO_RIGHT and is not written back, so the saved
    // level carries the mode alone.
    EXPECT_EQ(level->Serialize().dump(), R"({"level_mode":"SCROLLING_TO_RIGHT","talon_cards_count":2,"cards":[]})");
}

TEST(LevelEditing, TablesAndSafeAreasFollowTheCards) {
    Level level;
    const auto card = level.AddCard();
    level.SetLevelMode(eLevelMode::VIRTUAL_TABLE);
    // Tables lie 1536 apart, so a card at 1600 needs a second one. At 20000 it is far beyond the
    // tenth, yet the count stops at 10, and below zero one table always remains.
    for (const auto& [y, tables] : {std::pair{1600.f, 2u}, {20000, 10}, {-1000, 1}, {-5000, 1}}) {
        card->SetPosY(y);
        EXPECT_EQ(level.Tables().size(), tables) << y;
    }

    level.SetLevelMode(eLevelMode::SCROLLING_TO_RIGHT);
    card->SetPosX(3000);
    // This was the only card, so the three areas expected below are those of an empty level.
    level.RemoveCard(*card);
    const auto& areas = level.Tables().front().SafeAreas();
    ASSERT_EQ(areas.size(), 3u);
    EXPECT_EQ(areas[2].X(), 2900);
    EXPECT_EQ(areas[2].Y(), 50);
}

TEST(LevelEditing, LayersStayNumberedAndAnEditDropsTheChains) {
    auto level = std::make_unique<Level>();
    const auto bottom = level->AddCard();
    bottom->SetType(eCard::CAT);
    const auto copy = level->DuplicateCard(*bottom);
    const auto top = level->AddCard();
    // Raising the copy puts it above top: bottom, top, copy. Removing the bottom card then closes
    // the gap, so the copy ends in layer 1.
    level->CardLayerInc(*copy);
    level->RemoveCard(*bottom);
    EXPECT_THAT(level->Cards(), ElementsAre(top, copy));
    EXPECT_EQ(copy->OrderInLayer(), 1);
    EXPECT_EQ(copy->Type(), eCard::CAT);

    level->SetLevelChains(std::make_shared<LevelChains>());
    copy->Cat().SetCatId(0);
    EXPECT_TRUE(level->LevelChains()) << "the id was 0 already";
    copy->Cat().SetCatId(1);
    EXPECT_FALSE(level->LevelChains());

    level->SetTalonCard(5, {eSuit::PIKE, eCardFace::_A});
    level->SetTalonCardsCount(5);
    EXPECT_FALSE(level->GetTalonCard(5).IsUnique());

    level.reset();
    bottom->SetPosX(1);  // A card may outlive its level.
}

TEST(LegacyLevel, LinesBecomeCardsInTableUnits) {
    const legacy::LevelParserLantree parser([](const std::string& name) -> std::optional<std::string> {
        EXPECT_EQ(name, "LantreeLevels/1-1");
        return "0,0,0,90,1,2\r\n100, 200,1,-200,0,0,3,sp4\n";
    });
    std::vector<legacy::Card> cards;
    parser.Load("1-1", [&](const auto& level) { cards = level.value().Cards(); });

    ASSERT_EQ(cards.size(), 2u);
    // The origin moves, so 0,0 in the row becomes -1024,768. The angle is negated and wrapped to
    // half a turn either way: 90 gives -90, and -200 gives 200, which is -160.
    EXPECT_EQ(std::tuple(cards[0].X, cards[0].Y, cards[0].Angle, cards[0].Width), std::tuple(-1024, 768, -90, 164));
    EXPECT_EQ(cards[0].Crown->Count, 2);
    EXPECT_EQ(std::tuple(cards[1].Angle, cards[1].Height, cards[1].IsOpen), std::tuple(-160, 372, true));
    EXPECT_EQ(cards[1].Item->QuestItem, eQuestItem::ITEM_3);

    // In turn: too few fields, a field that is no number, a seventh field without an eighth, a
    // zero ahead of the item, and a blank line. One closing newline was accepted above.
    for (const char* bad : {"1,2,3,4,5", "1,2,3,4,5,x", "1,2,1,0,0,0,3", "1,2,1,0,0,0,0,sp3", "1,2,1,0,0,0\n\n"}) {
        EXPECT_FALSE(legacy::LevelParserLantree::ParseLevel(bad)) << bad;
    }
}

}  // namespace
}  // namespace ottra::level
