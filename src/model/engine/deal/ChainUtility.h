#pragma once

#include <vector>

#include "model/engine/ModelBase.h"
#include "model/engine/deal/ChainSearch.h"

namespace ottra::model {

/// Answers, for one decision of the deal: which of these faces gives the player a run of the length we want?
///
/// A chain is a run of cards that can be taken one per turn, each a neighbour of the one before. Cover is ignored, so
/// pass only open cards with known faces. The utility owns no card and changes none; keep them alive while it is used.
/// Wherever several answers are equally good, the earliest in its list wins.
class ModelBase::ChainUtility {
public:
    using Cards = std::vector<const Card*>;

    /// `step` is the turn, counted from now, in which a chain's first card is played: 0 for a card about to be drawn,
    /// -1 for the one already on the used pile. It matters to cards whose face changes every turn.
    ChainUtility(Cards cards, int step);

    /// The longest chain that follows `firstCard`, without it. With null it may start anywhere.
    Cards FindMaxChain(const Card* firstCard) const;

    /// The field as it will be once that chain has been taken.
    ChainUtility GetChainUtilityWithoutMaxChain(const Card* firstCard) const;

    // For a card being drawn, measured by the longest chain that follows it. Null only without candidates.

    /// The first candidate whose chain is longer than `curChainLength` and at most `maxChainLength`, else the nearest.
    const Card* ChooseCardInTalonToIncreaseChain(const Cards& generatedCards, int curChainLength,
                                                 int maxChainLength) const;
    /// The candidate whose chain comes nearest to `neededChainLength`.
    const Card* ChooseCardInTalonToNotIncreaseChain(const Cards& generatedCards, int neededChainLength) const;

    // For a card being turned over, measured by the longest chain after `firstCard` once it has joined the field.

    /// The first candidate that makes the chain longer than `curChainLength` and at most `maxChainLength`. Failing
    /// that, null, with those that at least stay within the maximum in `potentialCardsForNextChains`. If all overshoot,
    /// the one that overshoots least.
    const Card* ChooseCardOnFieldToIncreaseChain(const Card* firstCard, const Cards& generatedCards, int curChainLength,
                                                 int maxChainLength, Cards& potentialCardsForNextChains) const;
    /// Every candidate that leaves the chain at `curChainLength`; if none does, the one with the shortest chain.
    Cards ChooseCardOnFieldToNotIncreaseChain(const Card* firstCard, const Cards& generatedCards,
                                              int curChainLength) const;

private:
    Cards _cards;
    mutable ChainSearch _search;  ///< Only its memory changes.
};

}  // namespace ottra::model
