/*
 * Picks faces for undealt cards so that the longest run the player can make comes close to what
 * the plan of chains asks for. Each strategy first checks that the card is its business, then
 * collects the open top cards, draws random candidates and lets ChainUtility compare them. A card
 * from the talon is judged against the current chain alone, while a card on the field may be
 * judged against later chains too. Candidates are temporary cards handled through bare pointers,
 * so their container must live until the chosen face has been copied.
 */
#include "model/special/deal/ChainStrategies.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstddef>
#include <utility>

#include "base/Numbers.h"
#include "model/engine/Context.h"
#include "model/tripeaks/cards/PlayingCards.h"

namespace ottra::model {

namespace {

using Base = ModelTriPeaks::QueueOfChainsBaseStrategy;
using Cards = Base::Cards;

// The candidates can share one id, because just the face and suit of the chosen one are copied to
// the real card.
constexpr int CANDIDATE_ID = 0;
constexpr int DRAWN_NEXT = 0;   ///< The chain search's step for a card that is about to be drawn,
constexpr int LYING_OPEN = -1;  ///< and for the one on the used pile.

/// A set of the 52 cards.
class Deck {
public:
    /// False if the card was in already, or is none of the 52.
    bool Insert(FaceSuit card) {
        const auto face = static_cast<std::size_t>(card.face);
        const auto suit = static_cast<std::size_t>(card.suit);
        // The casts turn a negative value into a huge one, so the upper bounds catch it as well.
        // They are tested first to keep the index inside the set: with 4 suits, face 2 and suit 3
        // give 2 * 4 + 3 = 11, and the last card gives 12 * 4 + 3 = 51.
        if (face >= FACES_COUNT || suit >= SUITS_COUNT || _cards[face * SUITS_COUNT + suit]) {
            return false;
        }
        _cards.set(face * SUITS_COUNT + suit);
        return true;
    }

    bool IsFull() const { return _cards.all(); }

private:
    std::bitset<FACES_COUNT * SUITS_COUNT> _cards;
};

// The pointers lead into the deque, which the caller must keep alive and unchanged while they are
// in use.
template <class Kind>
Cards Pointers(const std::deque<Kind>& cards) {
    Cards pointers;
    pointers.reserve(cards.size());
    for (const Kind& card : cards) {
        pointers.push_back(&card);
    }
    return pointers;
}

/// Null for an empty pile, and for a top card without faces.
const ModelBase::Card* GetTalonCardWithFaces(const ModelBase::Context& context) {
    const auto top = context.Talon().LastUsedCard();
    return top && top->HasFaceAndSuit() ? top.get() : nullptr;
}

/// The candidates that best serve a chain which follows `first` and should be `need` cards long.
Cards Narrow(const ModelBase::ChainUtility& utility, const ModelBase::Card* first, const Cards& candidates, int need) {
    const int length = Count(utility.FindMaxChain(first));
    // A run of 4 already meets a need of 3, so candidates are sought that do not lengthen it. With
    // a need of 6 one is sought that does, and if there is none, the harmless ones remain.
    // ChooseOnField takes the front of the result, so it must not be empty.
    if (length >= need) {
        return utility.ChooseCardOnFieldToNotIncreaseChain(first, candidates, length);
    }
    Cards harmless;
    const auto* choice = utility.ChooseCardOnFieldToIncreaseChain(first, candidates, length, need, harmless);
    return choice != nullptr ? Cards{choice} : harmless;
}

}  // namespace

Cards Base::GetTopCardsWithFacesOnField(const Context& context) {
    Cards cards;
    for (const CardPtr& card : context.VisibleArea().VisibleCards()) {
        // Cards still to be randomized are left out, since a run cannot be planned on faces that
        // are not settled. The result holds bare pointers, which do not keep the cards alive.
        if (card->IsPotentialCanTakeFromField() && !card->IsCanBeRandomized() && card->HasFaceAndSuit()) {
            cards.push_back(card.get());
        }
    }
    return cards;
}

bool Base::IsToBeDealt(const Context& context, const Card& card, eCard kind) {
    // The kind is tested before the face, so the first pair is read just for cards of the expected
    // kind.
    return context.QueueOfChains().IsExist() && card.CardType() == kind &&
           card.FaceSuitPairs()[0].face == eCardFace::UNKNOWN;
}

std::vector<FaceSuit> Base::DrawCandidates(Context& context, const Cards& topCards, eCard kind) {
    Deck seen;
    for (const Card* card : topCards) {
        // Open cards of another kind do not block a face: a normal card may repeat what a changing
        // card shows.
        if (card->CardType() == kind) {
            seen.Insert(card->FaceSuitPairs()[0]);
        }
    }
    // Without this reset no draw could be inserted any more, and the loop below would never end.
    if (seen.IsFull()) {
        seen = {};  // With a whole deck lying open, a repeat is the only way out.
    }

    std::vector<FaceSuit> candidates;
    // After 30 draws the loop goes on only while the list is empty, for example when 51 of the 52
    // cards lie open and the missing one has not come up.
    for (int draw = 0; draw < RAND_CARDS_COUNT || candidates.empty(); ++draw) {
        const auto face = static_cast<eCardFace>(context.Random().GetUint_max(FACES_COUNT));
        const auto suit = static_cast<eSuit>(context.Random().GetUint_max(SUITS_COUNT));
        // Insert also refuses what an earlier draw has brought, so 30 draws with 4 repeats or open
        // cards leave 26 candidates.
        if (seen.Insert({face, suit})) {
            candidates.push_back({face, suit});
        }
    }
    return candidates;
}

const ModelBase::Card& Base::ChooseOnField(const Context& context, const Cards& topCards, Cards candidates) {
    const auto& chains = context.QueueOfChains();
    const Card* first = GetTalonCardWithFaces(context);
    ChainUtility utility(topCards, LYING_OPEN);
    // The current chain has the first say; later chains only choose among the candidates that it
    // leaves.
    candidates = Narrow(utility, first, candidates, chains.GetNeededCardsInCurrentChain());

    // Among equals, the coming chains decide: each sees the field as the one before will leave it.
    for (int ahead = 1; ahead <= CHAINS_DEPTH && candidates.size() > 1; ++ahead) {
        // The used card can start just the current chain, so the exchange passes it on once and
        // leaves null for the later rounds.
        utility = utility.GetChainUtilityWithoutMaxChain(std::exchange(first, nullptr));
        candidates = Narrow(utility, nullptr, candidates, chains.GetNeededCardsInChain(ahead));
    }
    // Candidates still tied after the last round are settled by their order, which for normal
    // cards puts rare faces first.
    return *candidates.front();
}

void Base::Deal(Card& card, const Card& choice) {
    auto& dealt = *card.To<SuitedCard>();
    const FaceSuit chosen = choice.FaceSuitPairs()[0];
    dealt.SetCardFace(chosen.face);
    // A suit that is already set wins over the candidate's; the face is replaced either way.
    if (dealt.Suit() == eSuit::UNKNOWN) {
        dealt.SetSuit(chosen.suit);
    }
}

bool ModelTriPeaks::QueueOfChainsNormalCardStrategy::RandomizeCardInTalon(Context& context, Card& card) {
    if (!IsToBeDealt(context, card, eCard::NORMAL)) {
        return false;
    }
    const int need = context.QueueOfChains().GetNeededCardsInCurrentChain();
    const Cards topCards = GetTopCardsWithFacesOnField(context);
    const ChainUtility utility(topCards, DRAWN_NEXT);
    // Null, because the drawn card will cover the present used card, which therefore cannot start
    // the coming run.
    const int length = Count(utility.FindMaxChain(nullptr));
    const auto generated = GenerateCards(context, topCards);

    // A run of 3 with a need of 5 is lengthened; a run of 5 with a need of 3 is not, unless cards
    // were bought. With a need of 0 both halves are false, so even a purchase does not lengthen
    // the run.
    const bool isToIncrease = length < need || (need > 0 && context.QueueOfChains().IsSomeCardsWasBought());
    const Card* choice = isToIncrease ? utility.ChooseCardInTalonToIncreaseChain(Pointers(generated), length, need)
                                      : utility.ChooseCardInTalonToNotIncreaseChain(Pointers(generated), need);
    DealAndRemember(context, card, *choice);
    return true;
}

bool ModelTriPeaks::QueueOfChainsNormalCardStrategy::RandomizeCardOnField(Context& context, Card& card) {
    if (!IsToBeDealt(context, card, eCard::NORMAL)) {
        return false;
    }
    const Cards topCards = GetTopCardsWithFacesOnField(context);
    const auto generated = GenerateCards(context, topCards);
    DealAndRemember(context, card, ChooseOnField(context, topCards, Pointers(generated)));
    return true;
}

std::deque<ModelTriPeaks::NormalCard> ModelTriPeaks::QueueOfChainsNormalCardStrategy::GenerateCards(
    Context& context, const Cards& topCards) {
    std::array<int, FACES_COUNT> timesSeen{};
    for (int index = 0; index < FACES_COUNT; ++index) {
        const auto face = static_cast<eCardFace>(index);
        const auto onField = std::ranges::count_if(topCards, [face](const Card* card) {
            return card->CardType() == eCard::NORMAL && card->FaceSuitPairs()[0].face == face;
        });
        // Adds the normal cards open on the field to the recently dealt ones: a face that lies
        // open once and was remembered twice counts 3.
        timesSeen[index] = static_cast<int>(onField) + context.LastGeneratedCards().GetCardsCount(face);
    }

    // Equally rare faces stay in the order in which they were drawn.
    const auto candidates = DrawCandidates(context, topCards, eCard::NORMAL);
    std::deque<NormalCard> cards;
    // Each pass collects the faces seen exactly that many times. Candidates seen 2, 0 and 1 times
    // come out as 0, 1, 2. The loop ends because every count is reached by some pass.
    for (int times = 0; cards.size() < candidates.size(); ++times) {
        for (const auto [face, suit] : candidates) {
            if (timesSeen[static_cast<int>(face)] == times) {
                cards.emplace_back(context, CANDIDATE_ID, false, face, suit);
            }
        }
    }
    return cards;
}

void ModelTriPeaks::QueueOfChainsNormalCardStrategy::DealAndRemember(Context& context, Card& card, const Card& choice) {
    Deal(card, choice);
    // Feeds the tally that GenerateCards reads, so the next deal ranks this face as less rare.
    context.LastGeneratedCards().PushCard(choice.FaceSuitPairs()[0].face);
}

bool ModelTriPeaks::QueueOfChainsChangeNominalCardStrategy::RandomizeCardOnField(Context& context, Card& card) {
    if (!IsToBeDealt(context, card, eCard::CHANGE_NOMINAL)) {
        return false;
    }
    // The candidates copy the real card's direction, so that they are judged as cards that step
    // the same way.
    const bool isUp = card.To<ChangeNominalCard>()->IsUp();
    const Cards topCards = GetTopCardsWithFacesOnField(context);
    std::deque<ChangeNominalCard> generated;
    for (const auto [face, suit] : DrawCandidates(context, topCards, eCard::CHANGE_NOMINAL)) {
        generated.emplace_back(context, CANDIDATE_ID, false, isUp, face, suit);
    }
    // Deals without remembering the face, so changing cards do not affect how rare a face seems
    // for normal cards.
    Deal(card, ChooseOnField(context, topCards, Pointers(generated)));
    return true;
}

}  // namespace ottra::model
