/*
 * Checks the chain lengths planned for a deal. The KarmaFit tests rescale a list of lengths until
 * playing it through ends with a wanted karma. The Plan tests then follow a running plan as cards
 * are taken, drawn, bought, undone or added to the talon. In Plan, Init has to come before the
 * other calls, because it supplies the level and the queue.
 */
#include <gmock/gmock.h>

#include "model/engine/deal/KarmaFit.h"
#include "model/engine/deal/QueueOfChains.h"
#include "support/LogCapture.h"

namespace ottra::model {

namespace {

using namespace testing;

TEST(KarmaFit, KarmaIsTalonToSpareOrMinusFieldLeft) {
    QMSimpleRandom random;
    // The one length repeats: at 5 cards a draw, 20 field cards take four draws, so a talon of 10
    // has 6 to spare. A talon of 2 clears only 10 and leaves 10, which gives -10.
    const auto karma = [&random](int talon, int field) { return KarmaFit(talon, field, random).CalculateKarma({5}); };
    EXPECT_EQ(karma(10, 20), 6);
    EXPECT_EQ(karma(4, 20), 0);
    EXPECT_EQ(karma(2, 20), -10);
    EXPECT_EQ(karma(10, 0), 10);
    EXPECT_EQ(karma(0, 7), -7);
}

TEST(KarmaFit, ScalesAsFarAsItCanBeforeItDrawsAnyNumber) {
    QMSimpleRandom random;
    // Three draws of 5 clear all 12 field cards and spare one of the four talon cards. Lengths of
    // 2 clear 8 and leave 4. Only the first four lengths change, one for each talon card.
    EXPECT_EQ(KarmaFit(4, 12, random).Fit({3}, 1), (QueueOfChains{5, 5, 5, 5, 3, 3, 3, 3}));
    EXPECT_EQ(KarmaFit(4, 12, random).Fit({4}, -4), (QueueOfChains{2, 2, 2, 2, 4, 4, 4, 4}));
    // A generator that has drawn nothing still agrees with a fresh one.
    EXPECT_EQ(random.GetU(), QMSimpleRandom().GetU());
}

TEST(KarmaFit, EndsOnTheRightSideOfAnyTarget) {
    QMSimpleRandom random;
    KarmaFit fit(12, 28, random);
    for (const QueueOfChains& queue : {QueueOfChains{0}, {1, 0, 0}, {3, 0, 7, 2}, {40}}) {
        // The targets run from the whole field left over, -28, to a field cleared by a single
        // draw, 11.
        for (int target = -28; target < 12; ++target) {
            const int karma = fit.CalculateKarma(fit.Fit(queue, target));
            EXPECT_TRUE(target < 0 ? karma == target : karma >= target) << queue.ToString() << target << " " << karma;
        }
        // Clearing the field takes at least one draw, so even an unreachable target stays below
        // the full talon of 12.
        EXPECT_LT(fit.CalculateKarma(fit.Fit(queue, 100)), 12);
    }
}

class Plan : public Test {
protected:
    void Init(const std::optional<QueueOfChains>& queue, int talon, int maxEmptyChains = 9, float undoChance = 0) {
        _level.SetTalonCardsCount(talon);
        _chains.Init(0, maxEmptyChains, _level, queue, undoChance, /*isCanChangeChain=*/talon == 0);
    }

    std::vector<int> Coming(int count) const {
        std::vector<int> lengths;
        for (int ahead = 0; ahead < count; ++ahead) {
            // Counts from the current chain and gives its planned length, which taken or carried
            // cards do not alter.
            lengths.push_back(_chains.GetNeededCardsInChain(ahead));
        }
        return lengths;
    }

    level::Level _level;
    QMSimpleRandom _random;
    // The plain QueueOfChains is the list of lengths given to Init, while this is the running
    // plan. It is built from _random, which therefore has to be declared first.
    ModelBase::QueueOfChains _chains{_random};
};

TEST_F(Plan, CarriedCardsCountUntilThePlayerBuys) {
    Init(QueueOfChains{3, 9, 9}, 2);
    _chains.RemoveCardFromFieldInCurrentChain();
    _chains.IncAdditionalCardsCount(2);
    EXPECT_EQ(_chains.GetNeededCardsInCurrentChain(), 4);
    _chains.DecAdditionalCardsCount(6);
    // Four needed less six is -2, reported as an excess of 2.
    EXPECT_EQ(_chains.GetExcessCardsInCurrentChain(), 2);

    _chains.BuyCard(true);
    // The purchase drops the carried cards but not the one already taken, so 3 - 1 = 2 are needed.
    EXPECT_EQ(_chains.GetNeededCardsInCurrentChain(), 2);
    EXPECT_EQ(_chains.AdditionalCards(), 0);
    EXPECT_THAT(Coming(3), ElementsAre(3, 9, 0));
}

TEST_F(Plan, TooManyEmptyChainsInARowEarnACardAlsoAfterARestore) {
    Init(QueueOfChains{0}, 10, 2);
    std::vector<int> needs;
    for (const bool isTaking : {false, false, true, false, false, false}) {
        // A copy restored at every step must give the right need, so the count of empty chains has
        // to be part of the saved state.
        ModelBase::QueueOfChains restored(_random);
        restored.Deserialize(_chains.Serialize());
        needs.push_back(restored.GetNeededCardsInCurrentChain());
        if (isTaking) {
            _chains.RemoveCardFromFieldInCurrentChain();
        }
        _chains.GoToNextChain();
    }
    // Two empty chains bring a need of 1 on the third. Taking that card starts the count again, so
    // the next need comes after two more.
    EXPECT_THAT(needs, ElementsAre(0, 0, 1, 0, 0, 1));
}

TEST_F(Plan, AFreeCardSplitsAComingChain) {
    test::LogCapture log;
    Init(QueueOfChains{7, 5, 9, 9}, 4);
    _chains.GoToNextChain();
    _chains.AddCardToTalon();
    // The current chain of 5 splits into 3 and 2, which keeps the total number of cards.
    EXPECT_THAT(Coming(4), ElementsAre(3, 2, 9, 9)) << "The last two are spared";

    for (int draw = 0; draw < 4; ++draw) {
        _chains.GoToNextChain();
    }
    // Five draws have passed the end of the five chains, so there is nothing to split and a
    // warning is logged.
    _chains.AddCardToTalon();
    EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("startIndex=5, endIndex=4")));
}

TEST_F(Plan, EveryUndoDrawsWhateverItsChance) {
    for (const int chance : {0, 1}) {
        Init(QueueOfChains{1}, 3, 9, static_cast<float>(chance));
        const uint32_t before = _random.GetU();
        _chains.TryToIncAdditionalCardsForUndo();
        EXPECT_EQ(_chains.AdditionalCards(), chance);
        // The generator moves on even at a chance of 0.
        EXPECT_NE(_random.GetU(), before);
    }
}

TEST_F(Plan, CopesWithoutAQueueOrATalon) {
    test::LogCapture log;
    Init(QueueOfChains{2, 1}, 0);
    EXPECT_THAT(Coming(2), ElementsAre(2, 1));

    Init(QueueOfChains(std::vector<int>()), 5);
    _chains.AddCardToTalon();
    _chains.BuyCard(false);
    EXPECT_FALSE(_chains.IsExist());
    EXPECT_TRUE(_chains.IsSomeCardsWasBought());
    EXPECT_EQ(_chains.GetNeededCardsInCurrentChain(), 0);
    // Two calls are made without a queue, but just one warning is expected.
    EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("_baseChains == null")));
}

}  // namespace

}  // namespace ottra::model
