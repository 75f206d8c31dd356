#pragma once

#include "engine/scene/Component.h"
#include "game/view/cards/ICardFactory.h"
#include "model/special/Vocabulary.h"

namespace ottra::game::view {

class Card;

/// Turns the model's card snapshots into view cards, from one template per kind that the scene gives it.
class CardFactory final : public Component, public ICardFactory {
public:
    static void Describe(Schema<CardFactory>& schema);

    Ref<ICard> Create(const model::ModelBase::ICardForView& cardForView,
                      std::optional<bool> isBackForced = {}) const override;

private:
    void OnWake() override;
    /// The template of a kind, or empty for a value that is no kind.
    Ref<Card> TemplateOf(model::eCard kind) const;
    static void FillIn(ICard& card, const model::ModelBase::ICardForView& cardForView);

    Ref<Transform> _sourceConteiner;
    Ref<Card> _cardNormal;
    Ref<Card> _cardWild;
    Ref<Card> _cardToTalon;
    Ref<Card> _cardWindmill;
    Ref<Card> _cardDoubleNominal;
    Ref<Card> _cardLockedArea;
    Ref<Card> _cardChangeNominal;
    Ref<Card> _cardLock;
    Ref<Card> _cardCat;
    Ref<Card> _cardLadder;
    Ref<Card> _cardGolden;
    Ref<Card> _cardQuestItem;
    Ref<Card> _cardDove;
    Ref<Card> _cardLetter;
};

}  // namespace ottra::game::view
