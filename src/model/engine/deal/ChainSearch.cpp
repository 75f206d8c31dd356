/*
 * Finds longest chains by a depth-first search that remembers solved states, with the cards left
 * and the faces wanted next held as bit sets. The constructor works out each card's faces for
 * every position; Solve then tries what Choices admits and recurses through LengthThrough.
 * LongestChain solves first and then retraces the result card by card. The solved states hold for
 * one set of cards, while the trial results outlive them.
 */
#include "model/engine/deal/ChainSearch.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "base/Numbers.h"
#include "model/engine/cards/Card.h"
#include "model/special/Vocabulary.h"

namespace ottra::model {

namespace {

constexpr uint16_t ALL_FACES = (1 << FACES_COUNT) - 1;
/// A mark that every card bears besides its faces, so that even one without any can start a chain.
constexpr uint16_t ANY_CARD = 1 << FACES_COUNT;
constexpr size_t FIRST_TABLE_SIZE = 64;

// A card without a known face keeps just the mark: it can start a chain, but nothing can follow
// it, because Neighbours drops the mark.
uint16_t FacesAt(const ModelBase::Card& card, int step) {
    uint16_t faces = ANY_CARD;
    for (const FaceSuit& pair : card.GetFaceAndSuitPairs(step)) {
        if (pair.face >= eCardFace::_A && pair.face <= eCardFace::_K) {
            faces |= 1 << static_cast<int>(pair.face);
        }
    }
    return faces;
}

/// The faces turned one place each way around their ring.
uint16_t Neighbours(uint16_t faces) {
    const unsigned ring = faces & ALL_FACES;
    // The long shifts join the two ends of the ring. The final mask matters: the top face shifted
    // up by one lands on the ANY_CARD bit and would let every card follow.
    return (ring << 1 | ring >> (FACES_COUNT - 1) | ring >> 1 | ring << (FACES_COUNT - 1)) & ALL_FACES;
}

uint64_t Only(int card) {
    return uint64_t{1} << card;
}

}  // namespace

ChainSearch::ChainSearch(std::span<const ModelBase::Card* const> cards, int step)
    : _step(step), _positions(std::min(Count(cards), MAX_CARDS) + 1), _solved(FIRST_TABLE_SIZE) {
    // Leaves room for the extra card of LongestLengthWith. With 63 cards it takes bit 63, the last
    // one in a CardSet.
    _cards.reserve(_positions);
    for (const ModelBase::Card* card : cards.first(_positions - 1)) {
        Add(FacesOf(*card));
    }
}

std::vector<int> ChainSearch::LongestChain(const ModelBase::Card* first) {
    CardSet left = AllCards();
    FaceSet wanted = WantedAfter(first);
    const int length = Solve(left, wanted, 0);

    // At each position, the first card through which the full length can still be reached.
    std::vector<int> chain;
    for (int position = 0; position < length; ++position) {
        CardSet choices = Choices(left, wanted, position);
        // LengthThrough counts the card itself, so a chain of 3 needs 3 at position 0 and 2 at
        // position 1. Clearing the lowest bit moves on to the next index.
        while (LengthThrough(std::countr_zero(choices), left, position) < length - position) {
            choices &= choices - 1;
        }
        const int card = std::countr_zero(choices);
        chain.push_back(card);
        left &= ~Only(card);
        wanted = Neighbours(_cards[card].faces[position]);
    }
    return chain;
}

int ChainSearch::LongestLength(const ModelBase::Card* first) {
    return Solve(AllCards(), WantedAfter(first), 0);
}

int ChainSearch::LongestLengthWith(const ModelBase::Card& extra, const ModelBase::Card* first) {
    const Faces faces = FacesOf(extra);
    const FaceSet wanted = WantedAfter(first);
    for (const Trial& trial : _trials) {
        if (trial.wanted == wanted && trial.extra == faces) {
            return trial.length;
        }
    }

    // What was solved with one set of cards says nothing about another.
    Forget();
    // Added last, so no other entry names it as a twin and pop_back undoes the addition
    // completely. That is why trial results stay valid from call to call.
    Add(faces);
    const int length = Solve(AllCards(), wanted, 0);
    _cards.pop_back();
    Forget();

    _trials.push_back({faces, wanted, length});
    return length;
}

ChainSearch::Faces ChainSearch::FacesOf(const ModelBase::Card& card) const {
    Faces faces{};
    for (int position = 0; position < _positions; ++position) {
        // With a step of -1, position 0 reads the faces of turn 0.
        faces[position] = FacesAt(card, _step + 1 + position);
    }
    return faces;
}

// If cards 0, 3 and 5 are alike, 5 gets the twins 0 and 3 and is tried only once both are gone.
void ChainSearch::Add(const Faces& faces) {
    CardSet twins = 0;
    for (int card = 0; card < Count(_cards); ++card) {
        if (_cards[card].faces == faces) {
            twins |= Only(card);
        }
    }
    _cards.push_back({faces, twins});
}

ChainSearch::FaceSet ChainSearch::WantedAfter(const ModelBase::Card* first) const {
    return first ? Neighbours(FacesAt(*first, _step)) : ANY_CARD;
}

ChainSearch::CardSet ChainSearch::AllCards() const {
    // Three cards shift by 61 and leave the bits 0 to 2. No cards would shift by 64, which is
    // undefined, hence the separate case.
    return _cards.empty() ? 0 : ~CardSet{0} >> (64 - _cards.size());
}

ChainSearch::CardSet ChainSearch::Choices(CardSet left, FaceSet wanted, int position) const {
    CardSet choices = 0;
    for (CardSet rest = left; rest != 0; rest &= rest - 1) {
        const int card = std::countr_zero(rest);
        if ((_cards[card].faces[position] & wanted) != 0 && (_cards[card].earlierTwins & left) == 0) {
            choices |= Only(card);
        }
    }
    return choices;
}

// Dead ends return before the table is touched, which also keeps an empty `wanted` out of it. The
// loop stops early once a chain uses every card left.
int ChainSearch::Solve(CardSet left, FaceSet wanted, int position) {
    CardSet choices = Choices(left, wanted, position);
    if (choices == 0) {
        return 0;
    }
    // The position follows from the number of cards left, so it is no part of the key.
    if (const Solved& known = Slot(left, wanted); known.wanted != 0) {
        return known.length;
    }

    int best = 0;
    for (const int limit = std::popcount(left); choices != 0 && best < limit; choices &= choices - 1) {
        best = std::max(best, LengthThrough(std::countr_zero(choices), left, position));
    }
    // Looks the slot up afresh, since the recursion may have filled it or replaced the table.
    Remember({left, wanted, static_cast<uint8_t>(best)});
    return best;
}

int ChainSearch::LengthThrough(int card, CardSet left, int position) {
    return 1 + Solve(left & ~Only(card), Neighbours(_cards[card].faces[position]), position + 1);
}

ChainSearch::Solved& ChainSearch::Slot(CardSet left, FaceSet wanted) {
    constexpr uint64_t GOLDEN_RATIO = 0x9E3779B97F4A7C15;
    const uint64_t hash = (left ^ std::rotr(uint64_t{wanted}, 16)) * GOLDEN_RATIO;
    const size_t last = _solved.size() - 1;
    // The top bits of the product pick the slot: 64 slots give a shift of 58 and an index from 0
    // to 63.
    size_t index = hash >> std::countl_zero(last);
    while (_solved[index].wanted != 0 && (_solved[index].left != left || _solved[index].wanted != wanted)) {
        index = (index + 1) & last;
    }
    return _solved[index];
}

void ChainSearch::Remember(const Solved& state) {
    // Keeps the table at most half full, so the probing in Slot always meets a free slot. The 33rd
    // state turns 64 slots into 256, and each old state is placed anew because its index depends
    // on the size.
    if (++_solvedCount * 2 > _solved.size()) {
        for (const Solved& old : std::exchange(_solved, std::vector<Solved>(_solved.size() * 4))) {
            if (old.wanted != 0) {
                Slot(old.left, old.wanted) = old;
            }
        }
    }
    Slot(state.left, state.wanted) = state;
}

void ChainSearch::Forget() {
    if (std::exchange(_solvedCount, 0) != 0) {
        std::ranges::fill(_solved, Solved{});
    }
}

}  // namespace ottra::model
