/*
 * Keeps two suit and face pairs and hands them out through ICardDoubleNominal, with CardAnimated
 * as the base for its behaviour as a card. The four values change together in UpdateSuit, and the
 * private OnUpdateView turns them into skins.
 */
#pragma once

#include "core/DI.h"
#include "game/view/cards/CardAnimated.h"
#include "game/view/cards/ICardKinds.h"

namespace ottra::game::view {

class ISkinManager;

/// A card that counts as either of two neighbouring faces of one colour. It lies a quarter larger on the field.
class CardDoubleNominal final : public CardAnimated, public ICardDoubleNominal {
public:
    // GetPlacementScaleMul returns this for FIELD alone; a size of 100 would become 125.
    static constexpr float FIELD_SCALE_MUL = 1.25f;

    model::eCard Type() const override { return model::eCard::DOUBLE_NOMINAL; }
    std::optional<float> GetPlacementScaleMul(model::eCardPlace place) const override;
    model::eSuit Suit1() const override { return _suit1; }
    model::eCardFace CardFace1() const override { return _cardFace1; }
    model::eSuit Suit2() const override { return _suit2; }
    model::eCardFace CardFace2() const override { return _cardFace2; }
    void UpdateSuit(model::eSuit suit1, model::eCardFace face1, model::eSuit suit2, model::eCardFace face2) override;

private:
    void OnUpdateView(MeshRenderer& backMesh, MeshRenderer& frontMesh, bool isShirt) override;

    DIVar<ISkinManager> _skinManager;
    // All four stay UNKNOWN until the first UpdateSuit, and the getters return them unchecked.
    model::eSuit _suit1 = model::eSuit::UNKNOWN;
    model::eCardFace _cardFace1 = model::eCardFace::UNKNOWN;
    model::eSuit _suit2 = model::eSuit::UNKNOWN;
    model::eCardFace _cardFace2 = model::eCardFace::UNKNOWN;
};

}  // namespace ottra::game::view
