/*
 * Checks the longest-chain search against a plain one that tries every order, then pins down how
 * cards are picked by their effect on that chain. Random hands go through both searches and must
 * give the very same cards, not just the same length. The other tests use small fixed hands whose
 * chains can be followed by eye. Cards travel as raw pointers, and the fixture owns them for the
 * length of a test.
 */
#include <gmock/gmock.h>

#include <random>

#include "base/Numbers.h"
#include "model/engine/ToyModel.h"
#include "model/engine/cards/CardUtilities.h"
#include "model/engine/deal/ChainUtility.h"
#include "model/tripeaks/cards/PlayingCards.h"

namespace ottra::model {

namespace {

using namespace testing;
using enum eCardFace;
using Card = ModelBase::Card;
using Cards = ModelBase::ChainUtility::Cards;
using Game = ModelTriPeaks;

// A card may show other faces at another step, so the previous card is read at step and the next
// one at step + 1. One matching pair of faces is enough, and suits are not compared. With no
// previous card, any card may start.
bool CanFollow(const Card* previous, const Card& next, int step) {
    if (!previous) {
        return true;
    }
    for (const FaceSuit& a : previous->GetFaceAndSuitPairs(step)) {
        for (const FaceSuit& b : next.GetFaceAndSuitPairs(step + 1)) {
            if (ModelBase::CardUtilities::IsCanUseCardFaceOnAnother(a.face, b.face)) {
                return true;
            }
        }
    }
    return false;
}

/// The definition: try every order, and keep the first of the longest.
Cards PlainSearch(const Card* previous, const Cards& cards, int step) {
    Cards best;
    for (const Card* card : cards) {
        if (CanFollow(previous, *card, step)) {
            Cards rest = cards;
            // Removes by address, so another card with the same face stays available.
            std::erase(rest, card);
            Cards chain = PlainSearch(card, rest, step + 1);
            chain.insert(chain.begin(), card);
            // Strictly greater keeps the earlier of two equally long chains, and the search under
            // test has to settle ties the same way.
            if (chain.size() > best.size()) {
                best = chain;
            }
        }
    }
    return best;
}

class Chains : public Test {
protected:
    template <class Kind, class... Args>
    const Card* Make(Args... args) {
        // The raw pointer stays valid while _made grows, because the card itself lives behind a
        // shared pointer. Each card gets id 0, so ids cannot tell them apart.
        return _made.emplace_back(std::make_shared<Kind>(_model.ModelContext(), 0, false, args...)).get();
    }

    Cards Normal(std::initializer_list<eCardFace> faces) {
        Cards cards;
        for (const eCardFace face : faces) {
            cards.push_back(Make<Game::NormalCard>(face, eSuit::HEART));
        }
        return cards;
    }

    /// Few different faces make for many ties. They are counted from the jack, so as to cross the ace.
    const Card* RandomCard(int differentFaces) {
        const auto face = [&] { return static_cast<eCardFace>((10 + _random() % differentFaces) % FACES_COUNT); };
        // Both faces are drawn before the kind of card, so a call uses three random numbers
        // whichever card comes out.
        const FaceSuit first{face(), eSuit::HEART};
        const FaceSuit second{face(), eSuit::PIKE};
        switch (_random() % 12) {
            case 0: return Make<Game::DoubleNominalCard>(first, second);
            case 1: return Make<Game::ChangeNominalCard>(true, first.face, first.suit);
            case 2: return Make<Game::ChangeNominalCard>(false, first.face, first.suit);
            case 3: return Make<Game::WildCard>();
            default: return Make<Game::NormalCard>(first.face, first.suit);
        }
    }

    test::ToyModel _model;
    ModelBase::CardList _made;
    std::mt19937 _random{7};
};

TEST_F(Chains, TheSearchFindsTheVeryChainThatTryingEveryOrderFinds) {
    for (int trial = 0; trial < 400 && !HasFailure(); ++trial) {
        SCOPED_TRACE(trial);
        const int differentFaces = 4 + trial % 10;
        // Ten trials at step 0 alternate with ten at -1, so each number of faces meets both.
        const int step = -(trial / 10 % 2);
        // Sizes start from an empty hand. They stop at 7 cards when faces are few, because many
        // matching faces leave the plain search far more orders to follow.
        Cards cards(trial % (differentFaces < 8 ? 8 : 13));
        std::ranges::generate(cards, [&] { return RandomCard(differentFaces); });

        // One search serves all the questions, so that what it remembers is put to the test too.
        const ModelBase::ChainUtility utility(cards, step);
        // The null stands for no card to follow, so the chain may begin anywhere.
        for (const Card* first : Cards{RandomCard(differentFaces), nullptr, RandomCard(differentFaces)}) {
            const Cards plain = PlainSearch(first, cards, step);
            EXPECT_EQ(utility.FindMaxChain(first), plain);

            const Cards candidates{RandomCard(differentFaces), RandomCard(differentFaces)};
            Cards joined = cards;
            joined.push_back(candidates[0]);
            // This is the length reached with the first candidate added. Passed below as the upper
            // bound, it makes that candidate fit at once, whatever the second one would do.
            const int length = Count(PlainSearch(first, joined, step));
            Cards harmless;
            EXPECT_EQ(utility.ChooseCardOnFieldToIncreaseChain(first, candidates, length - 1, length, harmless),
                      candidates[0]);
            EXPECT_EQ(utility.ChooseCardOnFieldToNotIncreaseChain(first, candidates, length).at(0), candidates[0]);
        }
    }
}

TEST_F(Chains, WhatIsLeftAfterTheLongestChainIsSearchedAfresh) {
    const Cards field = Normal({_6, _5, _7, _K, _A});
    const ModelBase::ChainUtility utility(field, 0);
    // 5, 6, 7 and 7, 6, 5 are equally long; the 5 comes before the 7 in the hand, so its chain
    // wins.
    EXPECT_THAT(utility.FindMaxChain(nullptr), ElementsAre(field[1], field[0], field[2]));
    // Only the king and the ace remain, and a queen leads to one and then the other.
    EXPECT_THAT(utility.GetChainUtilityWithoutMaxChain(nullptr).FindMaxChain(Normal({_Q})[0]),
                ElementsAre(field[3], field[4]));
}

TEST_F(Chains, ADrawnCardIsChosenByTheChainThatFollowsIt) {
    const ModelBase::ChainUtility utility(Normal({_2, _3, _4, _5, _6, _7, _J}), 0);
    // A opens six cards, 4 five, 5 four, Q one and 9 none.
    const auto increase = [&](std::initializer_list<eCardFace> faces, int current, int most) {
        return utility.ChooseCardInTalonToIncreaseChain(Normal(faces), current, most)->CardFaces()[0];
    };
    EXPECT_EQ(increase({_A, _5, _4}, 2, 5), _5) << "The first that lands in the window";
    // The queen's chain of one is one below 2, while the ace's six is two above 4.
    EXPECT_EQ(increase({_A, _Q}, 2, 4), _Q) << "Short by one beats long by two";
    // One is two short of 3 and six is two over 4.
    EXPECT_EQ(increase({_Q, _A}, 3, 4), _A) << "Equally far: the longer";
    EXPECT_EQ(increase({_9, _A}, 0, 1), _A) << "Anything beats no chain at all";
    EXPECT_EQ(increase({_9, _Q}, 5, 6), _Q);
    // Both overshoot the limit of 1, the ace by five cards and the 4 by four.
    EXPECT_EQ(increase({_A, _4}, 0, 1), _4);
    EXPECT_EQ(utility.ChooseCardInTalonToNotIncreaseChain(Normal({_A, _Q, _4}), 3)->CardFaces()[0], _Q);
}

TEST_F(Chains, ATurnedCardIsChosenByWhatItDoesToTheChain) {
    const ModelBase::ChainUtility utility(Normal({_3, _5, _6}), -1);
    const Card* top = Normal({_2})[0];
    // The chain is the 3 alone. With a 4 it has four cards, with a 2 two, and a 9 or a jack changes nothing.
    const Cards candidates = Normal({_4, _9, _J, _2});
    const Cards tooLong{candidates[0], candidates[3]};
    Cards harmless;

    // The 4 would join the 3 to the 5 and 6 and pass the limit of three. The 2 gives the chain 3,
    // 2, which fits.
    EXPECT_EQ(utility.ChooseCardOnFieldToIncreaseChain(top, candidates, 1, 3, harmless), candidates[3]);
    // Nothing can lengthen the chain and stay at one, so no card is chosen. Those that leave the
    // length alone come back through the last argument.
    EXPECT_EQ(utility.ChooseCardOnFieldToIncreaseChain(top, candidates, 1, 1, harmless), nullptr);
    EXPECT_THAT(harmless, ElementsAre(candidates[1], candidates[2]));
    // With no harmless card to fall back on, the smallest overshoot is taken: two cards rather
    // than four.
    EXPECT_EQ(utility.ChooseCardOnFieldToIncreaseChain(top, tooLong, 1, 1, harmless), candidates[3]);
    EXPECT_THAT(utility.ChooseCardOnFieldToNotIncreaseChain(top, candidates, 1),
                ElementsAre(candidates[1], candidates[2]));
    EXPECT_THAT(utility.ChooseCardOnFieldToNotIncreaseChain(top, tooLong, 1), ElementsAre(candidates[3]));
}

}  // namespace

}  // namespace ottra::model
