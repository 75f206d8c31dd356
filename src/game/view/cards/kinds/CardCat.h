#pragma once

#include "game/view/cards/CardWithoutAnim.h"
#include "game/view/cards/ICardKinds.h"

namespace ottra {
class Label;
class ParticleEmitter;
class SpriteRenderer;
}  // namespace ottra

namespace ottra::game::view {

/// A cat with a basket that stays on the table until it has its clews. A badge counts the clews still wanted; each
/// clew flies in an arc into the basket.
class CardCat final : public CardWithoutAnim, public ICardCat {
public:
    static constexpr float EPSILON = 0.0001f;
    static constexpr float FLY_TIME = 1;  ///< Seconds of a clew's flight.

    static void Describe(Schema<CardCat>& schema);

    model::eCard Type() const override { return model::eCard::CAT; }
    void FlyClew(Ref<IBloodsuckerCatClew> catClew, std::function<void()> clbk) override;
    void PlayDestroy(float time) override;
    void UpdateCounter(int count, int maxCount) override;
    void PlayCreationField() override;
    Color Col() const override;
    void SetCol(Color color) override;

private:
    void SetSortingOrder(int sortingOrder) override;
    Routine Fly(Ref<IBloodsuckerCatClew> catClew, Vec2 from, Vec2 apex, Vec2 to, float share);
    void BounceBasket(std::function<void()> clbk);

    Ref<SpriteRenderer> _base;
    Ref<SpriteRenderer> _icon;
    Ref<Label> _text;
    Ref<ParticleEmitter> _disappearFX;
    Ref<Transform> _clewMarker;
};

}  // namespace ottra::game::view
