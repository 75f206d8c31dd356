/*
 * Fills in what a card still leaves open, taking the values from the context's random source. Both
 * entry points of the strategy end in the one function here, which answers false, with nothing
 * drawn, for a card that does not ask to be randomized.
 */
#include "model/special/deal/SimpleStrategy.h"

#include <cstdint>

#include "level/DoubleCard.h"
#include "model/engine/Context.h"
#include "model/tripeaks/cards/PlayingCards.h"

namespace ottra::model {

namespace {

/// Any of the members before `_END`.
template <class Enum>
Enum Draw(QMSimpleRandom& random) {
    return static_cast<Enum>(random.GetUint_max(static_cast<std::uint32_t>(Enum::_END)));
}

}  // namespace

bool ModelTriPeaks::SimpleStrategy::Randomize(Context& context, Card& card) {
    if (!card.IsCanBeRandomized()) {
        return false;
    }
    QMSimpleRandom& random = context.Random();
    if (auto* suited = card.To<SuitedCard>()) {
        // Suit and face are tested apart, so a card with a fixed suit and an unknown face keeps
        // its suit and costs one draw instead of two.
        if (suited->Suit() == eSuit::UNKNOWN) {
            suited->SetSuit(Draw<eSuit>(random));
        }
        if (suited->CardFace() == eCardFace::UNKNOWN) {
            suited->SetCardFace(Draw<eCardFace>(random));
        }
    } else if (auto* golden = card.To<GoldCard>()) {
        golden->SetCardFace(Draw<eCardFace>(random));
    } else if (auto* twoFaced = card.To<DoubleNominalCard>()) {
        // One draw picks an entry that settles both faces and both suits together.
        const auto pair = level::FacesOf(Draw<level::eDoubleCard>(random));
        twoFaced->SetFaces({pair.Face1, pair.Suit1}, {pair.Face2, pair.Suit2});
    }
    return true;
}

}  // namespace ottra::model
