/*
 * Shows a parcel and plays the flight of its copy when a quest item is taken. OnStart subscribes
 * to card moves; OnCardMove locks the model, makes the copy and starts FlyOut, which ends in
 * EndFlight. _flyingCopy marks a flight in progress, and each Lock is paired with the Unlock in
 * EndFlight, reached either from the routine or from OnDestroy.
 */
#include "game/view/cards/kinds/CardQuestItem.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Layers.h"
#include "engine/schema/Schema.h"
#include "game/IModelLocker.h"
#include "game/IViewModelWrapper.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra::game::view {
namespace {

constexpr float CREATION_TIME = 0.5f;  ///< Seconds.

}  // namespace

void CardQuestItem::Describe(Schema<CardQuestItem>& schema) {
    schema.Inherit<CardWithoutAnim>();
    schema.Required("questItem", &CardQuestItem::_questItem);
    schema.Required("animatedCardPrefab", &CardQuestItem::_animatedCardPrefab);
}

void CardQuestItem::OnStart() {
    // Without a wrapper there is no subscription, so OnCardMove can use the wrapper without
    // testing it.
    if (_viewModelWrapper) {
        _viewModelWrapper->Events().OnCardMove.Subscribe(this, &CardQuestItem::OnCardMove);
    }
}

void CardQuestItem::OnDestroy() {
    Card::OnDestroy();
    // A flight cut short must not keep the model waiting.
    if (_flyingCopy) {
        EndFlight();
    }
}

void CardQuestItem::UpdateSuit(model::eQuestItem item) {
    // The card shows its parcel whatever the item; the item's own picture belongs to the popup that names it.
    _item = item;
    UpdateView();
}

void CardQuestItem::PlayCreationField() {
    FadeCol(Color::WHITE.WithAlpha(0), Color::WHITE, CREATION_TIME);
}

Color CardQuestItem::Col() const {
    return _questItem->GetColor();
}

void CardQuestItem::SetCol(Color color) {
    _questItem->SetColor(color);
}

void CardQuestItem::SetSortingOrder(int sortingOrder) {
    CardWithoutAnim::SetSortingOrder(sortingOrder);
    _questItem->SetSortingOrder(sortingOrder);
}

void CardQuestItem::OnCardMove(Events::AnyCard card, model::eCardPlace /*from*/, model::eCardPlace to,
                               Events::FieldPos /*posTo*/) {
    // Every parcel on the table answers, whichever was taken.
    if (to != model::eCardPlace::TAKED_QUEST_ITEMS || card->CardType() != model::eCard::QUEST_ITEM || _flyingCopy) {
        return;
    }
    _viewModelWrapper->Locker().Lock(LOCKER);
    // The copy has no parent, so it does not hang on this card and EndFlight has to destroy it.
    Ref<SpriteRenderer> copy = Clone(*_animatedCardPrefab, nullptr);
    copy->Object().SetActive(true);
    copy->GetTransform().SetPosition(Pos());
    copy->GetTransform().SetRotation(0);
    // Set before the routine starts, so that OnDestroy can find the copy and release the lock at
    // any point of the flight.
    _flyingCopy = copy;
    StartRoutine(FlyOut(copy));
}

Routine CardQuestItem::FlyOut(Ref<SpriteRenderer> copy) {
    const Vec2 from = _questItem->GetTransform().Position();
    const Vec2 scale = _questItem->GetTransform().WorldScale();
    // Not awaited: the move runs alongside the growth below. Both last FLY_TIME, so waiting for
    // the growth covers the two.
    CoroutineInterpolator::InterpolateUnmanaged(this, from, Vec2(), FLY_TIME, [copy](Vec2 pos) {
        if (copy) {
            copy->GetTransform().SetPosition(pos);
        }
    });
    co_await CoroutineInterpolator::InterpolateUnmanaged(this, scale, scale * FLY_SCALE, FLY_TIME, [copy](Vec2 size) {
        // The copy can be gone before a step runs, so each callback tests its own reference.
        if (copy) {
            copy->GetTransform().SetWorldScale(size);
        }
    });
    if (copy) {
        copy->Object().SetLayer(Layers::Name(Layers::DEFAULT));
        co_await CoroutineInterpolator::InterpolateUnmanaged(this, Color::WHITE, Color::WHITE.WithAlpha(0), FADE_TIME,
                                                             [copy](Color color) {
                                                                 if (copy) {
                                                                     copy->SetColor(color);
                                                                 }
                                                             });
    }
    // Reached even when the copy has vanished, since the model's lock must still be released.
    EndFlight();
}

void CardQuestItem::EndFlight() {
    if (const Ref<IViewModelWrapper>& wrapper = _viewModelWrapper.Value()) {
        wrapper->Locker().Unlock(LOCKER);
    }
    if (_flyingCopy) {
        _flyingCopy->Object().Destroy();
    }
    _flyingCopy = nullptr;
}

}  // namespace ottra::game::view
