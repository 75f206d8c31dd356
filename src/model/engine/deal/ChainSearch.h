#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "model/engine/ModelBase.h"

namespace ottra::model {

/// Finds the longest chain over a set of cards: exactly the one that trying every order would find first.
///
/// Trying every order is factorial. But what can still follow depends only on which cards are gone and which faces lie
/// on top, so each such state is solved once. Of cards that always show the same faces only the first is tried.
class ChainSearch {
public:
    /// More open cards than fit on a screen. Any beyond this number are left out of the search.
    static constexpr int MAX_CARDS = 63;

    /// The card that a chain follows shows its faces of turn `step`, and each card of the chain those of a turn later.
    ChainSearch(std::span<const ModelBase::Card* const> cards, int step);

    // With a null `first`, the chain may start at any card.

    /// As indices into the cards.
    std::vector<int> LongestChain(const ModelBase::Card* first);
    int LongestLength(const ModelBase::Card* first);
    /// The length if `extra` were one of the cards.
    int LongestLengthWith(const ModelBase::Card& extra, const ModelBase::Card* first);

private:
    using CardSet = uint64_t;  ///< One bit per card.
    using FaceSet = uint16_t;  ///< One bit per face.
    /// A card's faces at each position of a chain.
    using Faces = std::array<FaceSet, MAX_CARDS + 1>;

    struct Entry {
        Faces faces{};
        CardSet earlierTwins = 0;
    };

    /// A solved state. `wanted` is never empty, so a zeroed slot is free.
    struct Solved {
        CardSet left = 0;
        FaceSet wanted = 0;
        uint8_t length = 0;
    };

    struct Trial {
        Faces extra;
        FaceSet wanted;
        int length;
    };

    Faces FacesOf(const ModelBase::Card& card) const;
    void Add(const Faces& faces);
    FaceSet WantedAfter(const ModelBase::Card* first) const;
    CardSet AllCards() const;
    /// The cards of `left` worth trying at `position`, when one of the `wanted` faces must come next.
    CardSet Choices(CardSet left, FaceSet wanted, int position) const;
    int Solve(CardSet left, FaceSet wanted, int position);
    int LengthThrough(int card, CardSet left, int position);

    Solved& Slot(CardSet left, FaceSet wanted);
    void Remember(const Solved& state);
    void Forget();

    int _step;
    int _positions;  ///< How long a chain can get, with an extra card.
    std::vector<Entry> _cards;
    std::vector<Solved> _solved;  ///< A hash table with open addressing; its size is a power of two.
    size_t _solvedCount = 0;
    std::vector<Trial> _trials;  ///< The deal's candidates repeat each face in several suits.
};

}  // namespace ottra::model
