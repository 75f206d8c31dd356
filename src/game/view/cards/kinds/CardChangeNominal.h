#pragma once

#include "core/DI.h"
#include "game/view/cards/CardAnimated.h"
#include "game/view/cards/ICardKinds.h"

namespace ottra {
class SortingGroup;
}

namespace ottra::game::view {

class ISkinManager;

/// A card whose face steps up or down with every move; an arrow in the suit's colour says which way, except while
/// the card is face down or on the used pile.
class CardChangeNominal final : public CardAnimated, public ICardChangeNominal {
public:
    static void Describe(Schema<CardChangeNominal>& schema);

    model::eCard Type() const override { return model::eCard::CHANGE_NOMINAL; }
    model::eSuit Suit() const override { return _suit; }
    model::eCardFace CardFace() const override { return _cardFace; }
    void UpdateSuit(model::eSuit suit, model::eCardFace face, bool isUp) override;

private:
    void OnUpdateView(MeshRenderer& backMesh, MeshRenderer& frontMesh, bool isShirt) override;
    void OnInsertToPlacement(std::optional<model::eCardPlace> place) override;
    void SetSortingOrder(int sortingOrder) override;
    void OnLateFrame() override { UpdateArrows(); }
    void UpdateArrows();

    Ref<SortingGroup> _redArrowUp;
    Ref<SortingGroup> _blackArrowUp;
    Ref<SortingGroup> _redArrowDown;
    Ref<SortingGroup> _blackArrowDown;
    DIVar<ISkinManager> _skinManager;
    bool _isUp = false;
    model::eSuit _suit = model::eSuit::UNKNOWN;
    model::eCardFace _cardFace = model::eCardFace::UNKNOWN;
    bool _isHideArrows = false;
};

}  // namespace ottra::game::view
