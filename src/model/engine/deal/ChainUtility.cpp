/*
 * Measures candidate cards by the chain each would give and picks one by comparing that length
 * with the limits passed in. A drawn card is measured as the head of a chain over the field, a
 * turned one as an extra member of the field behind the first card. Both measurements go through
 * the one search object, so later candidates profit from what earlier ones left in its memory.
 */
#include "model/engine/deal/ChainUtility.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace ottra::model {

namespace {

using Card = ModelBase::Card;

/// Keeps the first of the cards offered with the lowest score.
struct Lowest {
    const Card* card = nullptr;
    int64_t score = std::numeric_limits<int64_t>::max();

    // The strict comparison lets the earliest candidate win a tie. The card stays null until
    // something is offered.
    void Offer(const Card* offered, int64_t offeredScore) {
        if (offeredScore < score) {
            card = offered;
            score = offeredScore;
        }
    }
};

}  // namespace

// The search reads the member, not the emptied parameter, which relies on `_cards` being declared
// before `_search`. It keeps faces rather than the list itself, and its indices match the order of
// `_cards`.
ModelBase::ChainUtility::ChainUtility(Cards cards, int step) : _cards(std::move(cards)), _search(_cards, step) {}

ModelBase::ChainUtility::Cards ModelBase::ChainUtility::FindMaxChain(const Card* firstCard) const {
    Cards chain;
    for (const int index : _search.LongestChain(firstCard)) {
        chain.push_back(_cards[index]);
    }
    return chain;
}

ModelBase::ChainUtility ModelBase::ChainUtility::GetChainUtilityWithoutMaxChain(const Card* firstCard) const {
    Cards rest = _cards;
    std::erase(rest, firstCard);
    for (const Card* taken : FindMaxChain(firstCard)) {
        std::erase(rest, taken);
    }
    // Starting from -1 makes the first card of the next chain show its faces of turn 0.
    return {std::move(rest), -1};
}

// With a current length of 2 and a maximum of 4, lengths 1 and 6 score 1 too short and 2 too long,
// so the first wins. Had it been 0 instead of 1, the 6 would win.
const Card* ModelBase::ChainUtility::ChooseCardInTalonToIncreaseChain(const Cards& generatedCards, int curChainLength,
                                                                      int maxChainLength) const {
    Lowest tooShort;  // Scored by how far they stay below the current length.
    Lowest tooLong;   // Scored by how far they exceed the maximum.
    for (const Card* candidate : generatedCards) {
        const int64_t length = _search.LongestLength(candidate);
        if (length > maxChainLength) {
            tooLong.Offer(candidate, length - maxChainLength);
        } else if (length <= curChainLength) {
            tooShort.Offer(candidate, curChainLength - length);
        } else {
            return candidate;
        }
    }

    // A card that opens no chain at all is the last resort.
    const bool opensNothing = tooShort.score == curChainLength;
    // An empty `tooShort` still has the highest possible score, so `tooLong` wins then, as it does
    // on a tie.
    return tooLong.card && (opensNothing || tooShort.score >= tooLong.score) ? tooLong.card : tooShort.card;
}

const Card* ModelBase::ChainUtility::ChooseCardInTalonToNotIncreaseChain(const Cards& generatedCards,
                                                                         int neededChainLength) const {
    Lowest nearest;
    for (const Card* candidate : generatedCards) {
        nearest.Offer(candidate, std::abs(int64_t{_search.LongestLength(candidate)} - neededChainLength));
        // Nothing can beat an exact match, so the remaining searches are spared.
        if (nearest.score == 0) {
            break;
        }
    }
    return nearest.card;
}

const Card* ModelBase::ChainUtility::ChooseCardOnFieldToIncreaseChain(const Card* firstCard,
                                                                      const Cards& generatedCards, int curChainLength,
                                                                      int maxChainLength,
                                                                      Cards& potentialCardsForNextChains) const {
    Cards harmless;
    Lowest tooLong;
    for (const Card* candidate : generatedCards) {
        const int length = _search.LongestLengthWith(*candidate, firstCard);
        if (length > maxChainLength) {
            tooLong.Offer(candidate, length);
        } else if (length <= curChainLength) {
            harmless.push_back(candidate);
        } else {
            // The candidate is a copied pointer, so it survives this even if both lists are the
            // same object.
            potentialCardsForNextChains.clear();
            return candidate;
        }
    }

    // Assigned last, so that a caller may narrow its own list of candidates in place.
    potentialCardsForNextChains = std::move(harmless);
    // Null with a filled list leaves the choice among the harmless candidates to the caller. Null
    // with an empty list means there were no candidates.
    return potentialCardsForNextChains.empty() ? tooLong.card : nullptr;
}

ModelBase::ChainUtility::Cards ModelBase::ChainUtility::ChooseCardOnFieldToNotIncreaseChain(const Card* firstCard,
                                                                                            const Cards& generatedCards,
                                                                                            int curChainLength) const {
    Cards same;
    Lowest shortest;
    for (const Card* candidate : generatedCards) {
        const int length = _search.LongestLengthWith(*candidate, firstCard);
        if (length == curChainLength) {
            same.push_back(candidate);
        } else {
            shortest.Offer(candidate, length);
        }
    }
    // The fallback may be shorter or longer than the current length. The result is empty only
    // without candidates.
    if (same.empty() && shortest.card) {
        return {shortest.card};
    }
    return same;
}

}  // namespace ottra::model
