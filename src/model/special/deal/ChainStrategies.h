#pragma once

#include <deque>
#include <vector>

#include "model/engine/cards/FaceSuitList.h"
#include "model/engine/deal/CardsRandomizer.h"
#include "model/engine/deal/ChainUtility.h"
#include "model/tripeaks/ModelTriPeaks.h"

namespace ottra::model {

/// The steered deal. A face is never drawn blindly: a few dozen candidates are, and the first one that brings the
/// player's longest possible run in line with the plan is dealt.
class ModelTriPeaks::QueueOfChainsBaseStrategy : public ICardsRandomizerStrategy {
public:
    using Cards = ChainUtility::Cards;

    /// The visible cards that the player could take with a fitting card, and whose faces are dealt.
    static Cards GetTopCardsWithFacesOnField(const Context& context);

protected:
    static constexpr int CHAINS_DEPTH = 3;       ///< How many chains ahead a tie between candidates is judged.
    static constexpr int RAND_CARDS_COUNT = 30;  ///< Draws for the candidates; repeats make the list shorter.

    /// Whether there is a plan, and the card is of that kind and has no face yet.
    static bool IsToBeDealt(const Context& context, const Card& card, eCard kind);

    /// At least one, all different, and none that a top card of that kind shows already.
    static std::vector<FaceSuit> DrawCandidates(Context& context, const Cards& topCards, eCard kind);

    /// The best candidate for a card that is being turned over.
    static const Card& ChooseOnField(const Context& context, const Cards& topCards, Cards candidates);

    /// Gives the card the choice's face, and its suit unless the level has fixed one.
    static void Deal(Card& card, const Card& choice);
};

/// Steers ordinary cards, drawn or turned over, and prefers faces that the player has not seen lately.
class ModelTriPeaks::QueueOfChainsNormalCardStrategy final : public QueueOfChainsBaseStrategy {
public:
    bool RandomizeCardInTalon(Context& context, Card& card) override;
    bool RandomizeCardOnField(Context& context, Card& card) override;

private:
    /// Cards that lie nowhere, rarest face first.
    static std::deque<NormalCard> GenerateCards(Context& context, const Cards& topCards);
    static void DealAndRemember(Context& context, Card& card, const Card& choice);
};

/// Steers changing cards that are turned over, allowing for how their faces will step.
class ModelTriPeaks::QueueOfChainsChangeNominalCardStrategy final : public QueueOfChainsBaseStrategy {
public:
    bool RandomizeCardInTalon(Context& /*context*/, Card& /*card*/) override { return false; }
    bool RandomizeCardOnField(Context& context, Card& card) override;
};

}  // namespace ottra::model
