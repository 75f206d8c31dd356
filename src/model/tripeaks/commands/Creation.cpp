/*
 * Deals a level. Creation gets the cards from its FieldCreation and queues one command for each;
 * every such command puts its card in place and then raises OnCardCreate with a snapshot. The
 * order of queuing is the order the view sees.
 */
#include "model/tripeaks/commands/Creation.h"

#include "model/engine/Context.h"
#include "model/tripeaks/GameEvents.h"
#include "model/tripeaks/commands/TurnOver.h"

namespace ottra::model {

ModelBase::eCommandResult ModelTriPeaks::Creation::Exec_beforeChilds(Context& context) {
    for (const auto& [card, rectangle] : _fieldCreation->CreateField(context)) {
        PushSubCommand<CreationCardOnField>(card, rectangle);
    }
    // Queued between the loops, so it is raised once the field cards are down but before any talon
    // or reserve card.
    PushSubCommand<AfterFieldInit>();
    for (const CardPtr& card : _fieldCreation->CreateTalon(context)) {
        PushSubCommand<CreationCardInTalon>(card);
    }
    for (const CardPtr& card : _fieldCreation->CreateGolden(context)) {
        PushSubCommand<CreationCardInGolden>(card);
    }
    return eCommandResult::SUCCESS;
}

ModelBase::eCommandResult ModelTriPeaks::CreationCardOnField::Exec_beforeChilds(Context& context) {
    // Added before the event, so that visibility is judged with the card already on the field.
    // Cards laid later are not yet taken into account.
    context.Field().AddCard(_card, _rectangle);
    Events(context).OnCardCreate.Raise(eCardPlace::FIELD, _card->CreateCardForView(), _rectangle,
                                       context.VisibleArea().IsCardVisible(*_card));
    // Runs as a sub-command, after the view has been told that the card exists.
    PushSubCommand<CardCreateOrTurnOver>(_card);
    return eCommandResult::SUCCESS;
}

ModelBase::eCommandResult ModelTriPeaks::CreationCardInTalon::Exec_beforeChilds(Context& context) {
    context.Talon().PushToTalon(_card);
    // Only field cards have a rectangle, so none is passed, and the card is reported as not
    // visible.
    Events(context).OnCardCreate.Raise(eCardPlace::TALON, _card->CreateCardForView(), std::nullopt, false);
    return eCommandResult::SUCCESS;
}

ModelBase::eCommandResult ModelTriPeaks::CreationCardInGolden::Exec_beforeChilds(Context& context) {
    context.GoldCardsContainer().PushCard(_card);
    Events(context).OnCardCreate.Raise(eCardPlace::GOLD_CARDS_CONTAINER, _card->CreateCardForView(), std::nullopt,
                                       false);
    return eCommandResult::SUCCESS;
}

ModelBase::eCommandResult ModelTriPeaks::AfterFieldInit::Exec_beforeChilds(Context& context) {
    Events(context).OnAfterFieldInit.Raise();
    return eCommandResult::SUCCESS;
}

// Creation does not queue this command, so whoever runs the deal must place it.
ModelBase::eCommandResult ModelTriPeaks::BeforeCardsTurnOut::Exec_beforeChilds(Context& context) {
    Events(context).OnBeforeCardsTurnOut.Raise();
    return eCommandResult::SUCCESS;
}

}  // namespace ottra::model
