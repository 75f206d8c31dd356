/*
 * Takes away the visible cards that leave by themselves, and carries out the one kind that turns
 * into talon cards. TryToTakeCardsToTalon only scans and queues a command per card.
 * TakeCardToTalon parks its card, adds the new talon cards as a sub-command, and wraps that in a
 * start and an end event; its undo runs in two halves that pass the card along in _returning.
 */
#include "model/tripeaks/commands/AutoTakes.h"

#include "model/engine/Context.h"
#include "model/special/cards/LaddersAndItems.h"
#include "model/tripeaks/GameEvents.h"
#include "model/tripeaks/cards/BonusCards.h"
#include "model/tripeaks/commands/FieldMoves.h"
#include "model/tripeaks/commands/TalonAdditions.h"

namespace ottra::model {

ModelBase::eCommandResult ModelTriPeaks::TryToTakeCardsToTalon::Exec_beforeChilds(Context& context) {
    for (const CardPtr& card : context.VisibleArea().VisibleCards()) {
        if (!card->IsCanAutoTake()) {
            continue;
        }
        switch (card->CardType()) {
            case eCard::CARDS_TO_TALON:
                // The cast is unchecked and relies on every card of this type being a
                // CardsToTalon.
                PushSubCommand<TakeCardToTalon>(std::static_pointer_cast<CardsToTalon>(card));
                break;
            case eCard::WILD: PushSubCommand<MoveWildToUsedTalon>(card->Id()); break;
            case eCard::GOLDEN: PushSubCommand<MoveCardFromFieldToGolds>(card->Id()); break;
            case eCard::LADDER: PushSubCommand<TakeLadder>(card); break;
            case eCard::QUEST_ITEM: PushSubCommand<TakeQuestItem>(card); break;
            default: break;
        }
    }
    return eCommandResult::SUCCESS;
}

ModelBase::eCommandResult ModelTriPeaks::TakeCardToTalon::Exec_beforeChilds(Context& context) {
    // Parking keeps the card's place along with it for the undo. Pop takes no id, so undos must
    // run in the reverse order of the parkings.
    context.RemovedCardContainer().Park(context.Field(), _card);
    Events(context).OnCardsToTalonTakeStart.Raise(_card->CreateCardForView());
    PushSubCommand<AddCardsToTalon>(_card->CardsCount(), /*isBuyingCards=*/false);
    return eCommandResult::SUCCESS;
}

void ModelTriPeaks::TakeCardToTalon::Exec_afterChilds(Context& context) {
    Events(context).OnCardsToTalonTakeEnd.Raise(_card->CreateCardForView());
}

ModelBase::eCommandResult ModelTriPeaks::TakeCardToTalon::Undo_beforeChilds(Context& context) {
    // The undo works from the parked card and not from _card, which is empty in a default-made
    // command.
    _returning = context.RemovedCardContainer().Pop();
    if (_returning.cardInHierarchy) {
        Events(context).OnCardsToTalonRemoveStart.Raise(_returning.card->CreateCardForView());
    }
    return eCommandResult::SUCCESS;
}

void ModelTriPeaks::TakeCardToTalon::Undo_afterChilds(Context& context) {
    if (_returning.cardInHierarchy) {
        Events(context).OnCardsToTalonRemoveEnd.Raise(_returning.card->CreateCardForView());
        // The card returns only here, after the added talon cards have been undone. Without a
        // stored place it is not put back, and no events are raised.
        context.Field().AddCard(_returning.card, *_returning.cardInHierarchy);
    }
}

}  // namespace ottra::model
