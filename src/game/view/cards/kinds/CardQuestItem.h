#pragma once

#include "core/DI.h"
#include "game/view/cards/CardWithoutAnim.h"
#include "game/view/cards/ICardKinds.h"
#include "model/tripeaks/GameEvents.h"

namespace ottra {
class SpriteRenderer;
}

namespace ottra::game {
class IViewModelWrapper;
}

namespace ottra::game::view {

/// A parcel holding one of the story's quest items. When any quest item is taken, a copy of the parcel flies to
/// the table's centre, grows and fades, and the model waits for it.
class CardQuestItem final : public CardWithoutAnim, public ICardQuestItem {
public:
    /// The model lock held while the copy flies.
    static constexpr const char* LOCKER = "CardQuestItem";
    static constexpr float FLY_TIME = 0.6f;   ///< Seconds to the centre.
    static constexpr float FADE_TIME = 0.4f;  ///< Seconds.
    static constexpr float FLY_SCALE = 1.6f;  ///< How much the copy grows on the way.

    static void Describe(Schema<CardQuestItem>& schema);

    model::eCard Type() const override { return model::eCard::QUEST_ITEM; }
    model::eQuestItem Item() const override { return _item; }
    void UpdateSuit(model::eQuestItem item) override;
    void PlayCreationField() override;
    Color Col() const override;
    void SetCol(Color color) override;

private:
    using Events = model::ModelTriPeaks::GameEvents;

    void OnStart() override;
    void OnDestroy() override;
    void SetSortingOrder(int sortingOrder) override;
    void OnCardMove(Events::AnyCard card, model::eCardPlace from, model::eCardPlace to, Events::FieldPos posTo);
    Routine FlyOut(Ref<SpriteRenderer> copy);
    void EndFlight();

    Ref<SpriteRenderer> _questItem;
    Ref<SpriteRenderer> _animatedCardPrefab;
    DIVar<IViewModelWrapper> _viewModelWrapper;
    model::eQuestItem _item = model::eQuestItem::ITEM_1;
    Ref<SpriteRenderer> _flyingCopy;
};

}  // namespace ottra::game::view
