#pragma once

#include "game/view/cards/CardAnimated.h"
#include "game/view/cards/ICardKinds.h"

namespace ottra::game::view {

/// An animated card whose whole look, back and face, is drawn in its layout: the boosts' cards.
template <model::eCard KIND, class Interface>
class CardPictured final : public CardAnimated, public Interface {
public:
    model::eCard Type() const override { return KIND; }
};

using CardWild = CardPictured<model::eCard::WILD, ICardWild>;
using CardWindmill = CardPictured<model::eCard::WIND_MILL, ICardWindmill>;

}  // namespace ottra::game::view
