/*
 * Holds one suit and face pair behind ICardNormal and leaves the rest of the card's behaviour to
 * CardAnimated. UpdateSuit is the one way to change the pair.
 */
#pragma once

#include "core/DI.h"
#include "game/view/cards/CardAnimated.h"
#include "game/view/cards/ICardKinds.h"

namespace ottra::game::view {

class ISkinManager;

/// An ordinary card: a face of a suit on the chapter's back.
class CardNormal final : public CardAnimated, public ICardNormal {
public:
    model::eCard Type() const override { return model::eCard::NORMAL; }
    model::eSuit Suit() const override { return _suit; }
    model::eCardFace CardFace() const override { return _cardFace; }
    void UpdateSuit(model::eSuit suit, model::eCardFace face) override;

private:
    void OnUpdateView(MeshRenderer& backMesh, MeshRenderer& frontMesh, bool isShirt) override;

    DIVar<ISkinManager> _skinManager;
    // Both are UNKNOWN until the first UpdateSuit; a redraw before that passes UNKNOWN to the skin
    // manager.
    model::eSuit _suit = model::eSuit::UNKNOWN;
    model::eCardFace _cardFace = model::eCardFace::UNKNOWN;
};

}  // namespace ottra::game::view
