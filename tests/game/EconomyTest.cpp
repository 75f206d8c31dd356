/*
 * Plays a small fixed table and checks the coins, pearls, combos and undo prices that come out of
 * it. The fixture lays out seven cards, starts the level and notes the coins, and the tests
 * compare later balances with that note. Goods and coins are changed through a transaction in a
 * block of its own, which closes before the step that is to see the change. Tests of a loss or a
 * replay end the level by force and run frames until the result window is there.
 */
#include <gmock/gmock.h>

#include "FlowTest.h"
#include "core/DI.h"
#include "game/IModelLocker.h"
#include "game/managers/GameComboManager.h"
#include "game/managers/IGameCoinManager.h"
#include "game/managers/IGameComboManager.h"
#include "game/managers/IGamePearlManager.h"
#include "game/managers/IGameStarManager.h"
#include "game/managers/IGameStateManager.h"
#include "game/managers/IGameUndoManager.h"
#include "ui/InputLock.h"
#include "windows/level/LoseLevelWindow.h"
#include "windows/start/StartLevelWindowSimple.h"

namespace ottra::game::test {
namespace {

using testing::ElementsAre;

/// Two runs, closed by two draws: 8C 9D 10H on the 7H, then QH JC on the KC, then AD on the 2D. The 5H stays.
class EconomyTest : public FlowTest {
protected:
    EconomyTest() {
        for (const char* card : {"8C", "9D", "10H", "QH", "JC", "AD"}) {
            // The number of cards so far gives the place: -750 for the first, then 300 further
            // each time, up to 750 for the sixth.
            _table.Add(card, -750 + 300 * static_cast<float>(_table.Level().Cards().size()));
        }
        // PlayBothRuns leaves this card, so the field does not empty and the level is not won
        // under the checks.
        _table.Add("5H", 0, -300);
        _table.Deal("7H KC 2D 5C");
        StartLevel();
        EXPECT_TRUE(RunUntilPlayable());
        // Noted only now, so that whatever the start of the level costs is not part of the later
        // differences.
        _coinsAtStart = _coins.Coins().Value();
    }

    void PlayBothRuns() {
        for (const char* card : {"8C", "9D", "10H"}) {
            Tap(card);
        }
        Draw();
        Tap("QH");
        Tap("JC");
        Draw();
        Tap("AD");
    }

    void Undo(int times) {
        for (int i = 0; i < times; ++i) {
            // A failed ASSERT ends just this helper, and the test that called it goes on.
            ASSERT_TRUE(_wrapper->Undo());
        }
    }

    int Collected() const { return DI::Get<IGameCoinManager>()->CollectedCoins(); }

    int _coinsAtStart = 0;
};

TEST_F(EconomyTest, RunsPayRisingCoinsAndPearlsAndUndoingDrawsReopensTheRunsThatTheyClosed) {
    const Ref<IGameComboManager> combo = DI::Get<IGameComboManager>();
    const Ref<IGamePearlManager> pearls = DI::Get<IGamePearlManager>();
    PlayBothRuns();
    // 5 6 7, then 5 6, then 5; the first run closes one over the start and earns a pearl, the second none.
    EXPECT_EQ(Collected(), 34);
    EXPECT_EQ(pearls->PearlAmount(), 1);
    EXPECT_EQ(DI::Get<IGameStarManager>()->StarPoints(), 6 + 10 + 10);

    // Back through the second draw to before the first: the run of three is open again and its pearl is returned.
    Undo(5);
    // The five turns are the AD, the second draw, the JC, the QH and the first draw. A combo
    // counts up from -2, so the three cards left in the run make -2 + 3 = 1.
    EXPECT_EQ(combo->Combo(), 1);
    EXPECT_TRUE(combo->IsComboActive());
    EXPECT_EQ(pearls->PearlAmount(), 0);
    EXPECT_EQ(DI::Get<IGameStarManager>()->StarPoints(), 3);
    // The draws gave back only the run's next price, never coins that were not paid.
    EXPECT_EQ(Collected(), 18);
    EXPECT_EQ(_coins.Coins().Value(), _coinsAtStart + 18);

    // With the first draw undone the 10H lies on top again and takes the JC: 18 + 8 = 26.
    Tap("JC");
    EXPECT_EQ(Collected(), 26) << "The run goes on at 8";
    EXPECT_EQ(combo->Combo(), 2);
}

TEST_F(EconomyTest, EndingAComboClosesItOnceAndDrawsASecondLater) {
    const Ref<IGameComboManager> combo = DI::Get<IGameComboManager>();
    for (const char* card : {"8C", "9D", "10H"}) {
        Tap(card);
    }
    combo->CompleteCombo();
    EXPECT_EQ(DI::Get<IGamePearlManager>()->PearlAmount(), 1);
    EXPECT_TRUE(InputLock::IsGuiLockWith(GameComboManager::COMPLETE_COMBO_LOCK));
    // The GUI stays locked until the draw, a second after the combo is closed, so 1.1 s is just
    // enough to see both done.
    RunSeconds(1.1f);
    EXPECT_FALSE(InputLock::IsGuiLockWith(GameComboManager::COMPLETE_COMBO_LOCK));
    EXPECT_EQ(ottra::test::TestTable::NamesOf(Model().ModelContext().Talon().UsedCards()).back(), "KC");
    EXPECT_EQ(DI::Get<IGamePearlManager>()->PearlAmount(), 1) << "The draw closes nothing more";
    EXPECT_EQ(combo->Combo(), -2);
}

TEST_F(EconomyTest, UndoCostsMoreWithEachPurchaseButAFreeOneChangesNothing) {
    {
        const auto transaction = Edit();
        _goods.GetWritable(transaction).FreeUndo().SetValue(0);
    }
    const Ref<IGameUndoManager> undo = DI::Get<IGameUndoManager>();
    std::vector<int> prices;
    const auto tapAndUndo = [&] {
        // The 8C earns 5 coins and the undo takes them back along with the card, so only the
        // prices paid show in the balance and each round starts from the same field.
        Tap("8C");
        ASSERT_TRUE(undo->IsAvailable());
        // Read before Use, since a paid undo can move the price on.
        prices.push_back(undo->FreeCount() > 0 ? 0 : undo->Cost());
        undo->Use();
        EXPECT_EQ(Field().size(), 7u);
    };
    tapAndUndo();
    tapAndUndo();
    {
        const auto transaction = Edit();
        _goods.GetWritable(transaction).FreeUndo().SetValue(1);
    }
    tapAndUndo();
    tapAndUndo();
    tapAndUndo();
    // Paid are 20 + 30 + 40 + 40 = 130. The free undo in between does not push the price up: it is
    // 40 right after it.
    EXPECT_THAT(prices, ElementsAre(20, 30, 0, 40, 40));
    EXPECT_EQ(_coins.Coins().Value(), _coinsAtStart - 130);
    EXPECT_EQ(_goods.FreeUndo().Value(), 0);
}

TEST_F(EconomyTest, AnUndoWithNothingToTakeBackCostsNeitherCoinsNorAFreeUndo) {
    const Ref<IGameUndoManager> undo = DI::Get<IGameUndoManager>();
    int uses = 0;
    undo->OnUse().Subscribe(this, [&uses] { ++uses; });
    for (const int freeUndos : {1, 0}) {
        {
            const auto transaction = Edit();
            _goods.GetWritable(transaction).FreeUndo().SetValue(freeUndos);
        }
        ASSERT_FALSE(undo->IsAvailable());
        undo->Use();
        EXPECT_EQ(_goods.FreeUndo().Value(), freeUndos);
        EXPECT_EQ(_coins.Coins().Value(), _coinsAtStart);
    }
    EXPECT_EQ(uses, 0);

    // Once the one move is taken back there is again nothing to undo.
    Tap("8C");
    undo->Use();
    undo->Use();
    EXPECT_EQ(uses, 1);
    EXPECT_EQ(_coins.Coins().Value(), _coinsAtStart - 20);
}

TEST_F(EconomyTest, ALossUsesADoubleCreditOnlyWhenSomethingWasEarned) {
    // Earns the 5 coins that the credit doubles at the end.
    Tap("8C");
    {
        const auto transaction = Edit();
        auto goods = _goods.GetWritable(transaction);
        goods.DoubleCredits().SetValue(1);
        // A count above 0 is needed to show that using up the last credit resets it.
        goods.DoubleCreditsUsed().SetValue(4);
    }
    DI::Get<IGameStateManager>()->ForcedCompleteLevel();
    ASSERT_TRUE(RunUntil([this] { return static_cast<bool>(ResultWindow()); }));
    EXPECT_EQ(_goods.DoubleCredits().Value(), 0);
    EXPECT_EQ(_goods.DoubleCreditsUsed().Value(), 0) << "None is left to count";
    EXPECT_EQ(_coins.Coins().Value(), _coinsAtStart + 5 + 5);
    EXPECT_EQ(_goods.Pearls().Value(), 5) << "A loss pays no pearls";
    EXPECT_EQ(_heard.back(), "LevelFinished 10 0 false");
    EXPECT_FALSE(InputLock::IsGuiLockWith(GameMediator::LOCKER));
}

TEST_F(EconomyTest, AReplayThatCannotBePaidOpensTheShopAndKeepsTheResult) {
    DI::Get<IGameStateManager>()->ForcedCompleteLevel();
    ASSERT_TRUE(RunUntil([this] { return static_cast<bool>(ResultWindow()); }));
    {
        const auto transaction = Edit();
        // One coin short of the 100 that a round costs, with no free round to fall back on.
        transaction.VirtualGoods().SetGold(99);
        _goods.GetWritable(transaction).FreeRounds().SetValue(0);
    }
    ResultWindow().As<windows::LoseLevelWindow>()->OnRepeatClick();
    RunFrames(30);
    EXPECT_EQ(_heard.back(), "shop");
    EXPECT_TRUE(ResultWindow());
    EXPECT_EQ(_coins.Coins().Value(), 99);
    EXPECT_EQ(_engine.Scenes().Active().Name(), "Game");
}

TEST_F(EconomyTest, AReplayWhoseCoinsWentMeanwhileTakesNothingAndAPaidOneLoadsTheLevelAgain) {
    _mediator->OnLevelRestarted().Subscribe(this, [this](int cost, int counter, int) {
        _heard.push_back(fmt::format("LevelRestarted {} {}", cost, counter));
    });
    {
        const auto transaction = Edit();
        _goods.GetWritable(transaction).FreeRounds().SetValue(0);
    }
    DI::Get<IGameStateManager>()->ForcedCompleteLevel();
    ASSERT_TRUE(RunUntil([this] { return static_cast<bool>(ResultWindow()); }));
    RunSeconds(2);
    // Goes from the result window to the restart popup and returns the popup. It needs the result
    // window to be open, which the failed try below leaves in place for the second call.
    const auto restart = [this] {
        ResultWindow().As<windows::LoseLevelWindow>()->OnRepeatClick();
        EXPECT_TRUE(RunUntil([] { return static_cast<bool>(SceneObject::Find("StartLevelWindowSimple")); }, 3));
        RunSeconds(1);
        return SceneObject::Find("StartLevelWindowSimple")->GetComponent<windows::StartLevelWindowSimple>();
    };

    // The coins go while the restart popup is open.
    auto popup = restart();
    {
        const auto transaction = Edit();
        transaction.VirtualGoods().SetGold(10);
    }
    popup->OnPlayClick();
    RunSeconds(1);
    EXPECT_EQ(_heard.back(), "shop");
    EXPECT_TRUE(ResultWindow());
    EXPECT_EQ(_coins.Coins().Value(), 10);

    {
        const auto transaction = Edit();
        transaction.VirtualGoods().SetGold(150);
    }
    const int counter = _profiles.Profile().GameProgress().LevelStartCounter();
    // 150 - 100 = 50 coins are left, and the restart counts as one more start of the level.
    restart()->OnPlayClick();
    EXPECT_EQ(_heard.back(), fmt::format("LevelRestarted 100 {}", counter + 1));
    EXPECT_EQ(_coins.Coins().Value(), 50);
    // The scene is called Game before and after, so the reload shows in a new wrapper on Model.
    // While scenes change there may be no Model at all, hence the check before it is used.
    ASSERT_TRUE(RunUntil([this] {
        const Ref<SceneObject> model = SceneObject::Find("Model");
        return model && model->GetComponent<ViewModelWrapper>() != _wrapper;
    }));
    EXPECT_EQ(_engine.Scenes().Active().Name(), "Game");
}

}  // namespace
}  // namespace ottra::game::test
