#pragma once

#include "game/view/cards/CardAnimated.h"
#include "game/view/cards/ICardKinds.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra {
class Label;
class SpriteRenderer;
}  // namespace ottra

namespace ottra::game::view {

/// Shows "+n", the cards it will add to the talon, on a square that gives a turn now and then.
class CardToTalon final : public CardAnimated, public ICardToTalon {
public:
    static constexpr float SPIN_TIME = 1;   ///< Seconds for one whole turn of the square.
    static constexpr float SPIN_PAUSE = 5;  ///< Seconds between turns.

    static void Describe(Schema<CardToTalon>& schema);

    model::eCard Type() const override { return model::eCard::CARDS_TO_TALON; }
    void SetCardsCount(int count) override;
    void DecCounter() override;
    int CardsCount() const { return _count; }

private:
    void OnAwake() override;
    void OnInit() override;
    void OnUpdateView(MeshRenderer& /*backMesh*/, MeshRenderer& /*frontMesh*/, bool /*isShirt*/) override {}
    void SetSortingOrder(int sortingOrder) override;
    void ShowCount();
    void Spin();

    Ref<SpriteRenderer> _square;
    Ref<Label> _cardsCountText;
    int _count = 0;
    CoroutineInterpolator _squareRotInterp{this};
};

}  // namespace ottra::game::view
