/*
 * Checks what a level reports to analytics, by binding one catcher for both report interfaces and
 * comparing the lines it writes. Since both kinds of report go into one list, the tests see their
 * order as well as their content. The catcher is bound before the level's scene loads, and the
 * lines are read after the level has been ended or left.
 */
#include <gmock/gmock.h>

#include "FlowTest.h"
#include "analytics/IAnalyticsGameCatcher.h"
#include "analytics/IAnalyticsPurchaseCatcher.h"
#include "core/DI.h"
#include "game/managers/IGameAnalyticsManager.h"
#include "game/managers/IGameStateManager.h"
#include "game/managers/IGameWildManager.h"

namespace ottra::game::test {
namespace {

using testing::ElementsAre;

/// Keeps every report as a line.
class Catcher final : public analytics::IAnalyticsGameCatcher,
                      public analytics::IAnalyticsPurchaseCatcher,
                      public Lifetime {
public:
    void SendActionStart(int lvlNum, int actionCost, int lvlStartCounter, int karma) override {
        lines.push_back(fmt::format("start {} {} {} {}", lvlNum, actionCost, lvlStartCounter, karma));
    }
    void SendActionEnd(int lvlNum, analytics::eLevelResult result, int score, int stars, int time,
                       float percentComplete, int /*lvlStartCounter*/, int /*karma*/,
                       const analytics::sAnalyticsGameResult& counters) override {
        lines.push_back(fmt::format("end {} {} {} {} {}s {:.2f} wilds {} boosts {}", lvlNum, result, score, stars, time,
                                    percentComplete, counters.WildUseCounter, counters.UsedBoosts.size()));
    }
    void SendUseBooster(int lvlNum, const std::string& itemType) override {
        lines.push_back(fmt::format("booster {} {}", lvlNum, itemType));
    }
    void SendEndCombo(int lvlNum, int comboNum) override {
        lines.push_back(fmt::format("combo {} {}", lvlNum, comboNum));
    }
    void SendTurnBack(int lvlNum, int actionCost) override {
        lines.push_back(fmt::format("undo {} {}", lvlNum, actionCost));
    }
    void SendBuyCards(int lvlNum, const std::string& itemType, int itemCost, int number) override {
        lines.push_back(fmt::format("cards {} {} {} {}", lvlNum, itemType, itemCost, number));
    }
    // Keeps no line, so the exact lists below say nothing about boosters bought.
    void SendBuyBooster(int /*lvlNum*/, const std::string& /*itemType*/, int /*itemCost*/, int /*number*/) override {}

    std::vector<std::string> lines;
};

class AnalyticsTest : public FlowTest {
protected:
    AnalyticsTest() {
        DI::Bind<analytics::IAnalyticsGameCatcher>(Ref<analytics::IAnalyticsGameCatcher>(&_catcher));
        DI::Bind<analytics::IAnalyticsPurchaseCatcher>(Ref<analytics::IAnalyticsPurchaseCatcher>(&_catcher));
        // Cards at x -450, -150, 150 and 450. Only the 8C goes on the 7H, so taking it clears 1 of
        // 4, the 0.25 in the end line.
        for (int column = 0; column < 4; ++column) {
            _table.Add(column == 0 ? "8C" : "KD", -450 + 300 * static_cast<float>(column));
        }
        _table.Deal("7H 2C");
    }

    Catcher _catcher;
};

TEST_F(AnalyticsTest, TheEndReportsTheTimeInWholeSecondsTheShareClearedAndWhatWasUsed) {
    {
        // Done before StartLevel, so that the level finds the boosts and the free wild card there.
        const auto transaction = Edit();
        _goods.GetWritable(transaction).FreeWilds().SetValue(1);
        _progress.GetWritable(transaction).UseBoosts({model::eBoost::WIND_MILL, model::eBoost::WIND_MILL});
    }
    StartLevel();
    ASSERT_TRUE(RunUntilPlayable());
    RunSeconds(59.9f);
    Tap("8C");
    DI::Get<IGameWildManager>()->Use();
    // Three cards are still on the field, so the forced end counts as a loss.
    DI::Get<IGameStateManager>()->ForcedCompleteLevel();
    ASSERT_TRUE(RunUntil([this] { return static_cast<bool>(ResultWindow()); }));
    // The wild card was the last free one, so its report carries the price of the next.
    EXPECT_THAT(_catcher.lines, ElementsAre("booster 1 WIND_MILL", "booster 1 WIND_MILL", "cards 1 Wild_card 30 1",
                                            testing::StartsWith("end 1 LOSE ")));
    // The wait was 59.9 s, and 59 to 61 pass, which leaves room for the frames around it. The same
    // boost used twice gave two booster lines, but counts as one boost here.
    EXPECT_THAT(_catcher.lines.back(),
                testing::MatchesRegex("end 1 LOSE [0-9]+ 0 (59|60|61)s 0\\.25 wilds 1 boosts 1"));
}

TEST_F(AnalyticsTest, ALevelLeftBeforeAnyPlayReportsNothingCleared) {
    StartLevel();
    ASSERT_TRUE(RunUntilPlayable());
    DI::Get<IGameAnalyticsManager>()->LevaGame();
    EXPECT_THAT(_catcher.lines, ElementsAre(testing::StartsWith("end 1 LEAVE 0 0 ")));
    // The spaces on both sides tie the match to a whole field: none of four cards is 0.00.
    EXPECT_THAT(_catcher.lines.back(), testing::HasSubstr(" 0.00 "));
}

}  // namespace
}  // namespace ottra::game::test
