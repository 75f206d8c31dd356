#pragma once

#include "game/view/cards/CardWithoutAnim.h"
#include "game/view/cards/ICardKinds.h"

namespace ottra {
class SpriteRenderer;
}

namespace ottra::game::view {

/// A ladder that keeps the view on its part of a tall table. It stays invisible until the model shows it.
class CardLadder final : public CardWithoutAnim, public ICardLadder {
public:
    static void Describe(Schema<CardLadder>& schema);

    model::eCard Type() const override { return model::eCard::LADDER; }
    float Show() override;
    Color Col() const override;
    void SetCol(Color color) override;

private:
    void OnAwake() override;
    void SetSortingOrder(int sortingOrder) override;

    Ref<SpriteRenderer> _ladder;
};

}  // namespace ottra::game::view
