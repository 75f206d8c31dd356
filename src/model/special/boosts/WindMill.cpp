/*
 * Puts a wind-mill card into the talon and, when the boost blows, clears the open cards from the
 * field. The blow queues one child per card, then adds cards to the deal's plan in proportion to
 * the number of children. A child lets the removal reactions run and then parks its card in the
 * shared container of removed cards. Undo lowers the plan by the stored amount and takes the cards
 * back out of that container.
 */
#include "model/special/boosts/WindMill.h"

#include <algorithm>
#include <memory>

#include "base/Numbers.h"
#include "model/engine/Context.h"
#include "model/tripeaks/CustomContext.h"
#include "model/tripeaks/GameEvents.h"
#include "model/tripeaks/cards/BonusCards.h"
#include "model/tripeaks/commands/FieldMoves.h"

namespace ottra::model {

namespace {

/// While it blows, the wind mill is the top of the used pile.
void RaiseWithWindMill(const ModelBase::Context& context, Event<const ModelBase::CardViewPtr&>& event) {
    // With an empty used pile the event is not raised at all.
    if (const auto windMill = context.Talon().LastUsedCard()) {
        event.Raise(windMill->CreateCardForView());
    }
}

}  // namespace

ModelBase::eCommandResult ModelTriPeaks::MoveBoostWindMillToTalon::Exec_beforeChilds(Context& context) {
    const int length = context.Talon().TalonLength();
    // The top of the talon is at the high end: with 10 cards and 2 wanted on top, the index is 8.
    // The clamp keeps a request between 0 and the length.
    const int index = _talonIndex ? length - std::clamp(*_talonIndex, 0, length)
                                  : static_cast<int>(context.Random().GetUint_max(length));
    const auto windMill = std::make_shared<WindMillCard>(context, context.IdGenerator().Generate());
    context.Talon().Insert(windMill, index);
    Events(context).OnAddWindMillCardToTalon.Raise(windMill->CreateCardForView(), index);
    return eCommandResult::SUCCESS;
}

ModelBase::eCommandResult ModelTriPeaks::UseBoostWindMill::Exec_beforeChilds(Context& context) {
    RaiseWithWindMill(context, Events(context).OnUseBoostWindMillStart);
    for (const CardPtr& card : context.VisibleArea().VisibleCards()) {
        if (IsLyingOpen(context, *card) && card->IsCanBeRemovedWithBoost()) {
            PushSubCommand<UseBoostWindMillOnCard>(card);
        }
    }
    const double coef = Custom(context).BoostWindRestoreCardsCoef();
    // This has to follow the loop, as it uses the number of queued children: 6 cards at 0.5 give
    // 3. Undo must take off the same number, so it is stored and saved.
    _additionalCardsCount = RoundToInt(coef * SubCommansCount());
    context.QueueOfChains().IncAdditionalCardsCount(_additionalCardsCount);
    return eCommandResult::SUCCESS;
}

void ModelTriPeaks::UseBoostWindMill::Exec_afterChilds(Context& context) {
    RaiseWithWindMill(context, Events(context).OnUseBoostWindMillEnd);
}

ModelBase::eCommandResult ModelTriPeaks::UseBoostWindMill::Undo_beforeChilds(Context& context) {
    context.QueueOfChains().DecAdditionalCardsCount(_additionalCardsCount);
    RaiseWithWindMill(context, Events(context).OnUndoBoostWindMillStart);
    return eCommandResult::SUCCESS;
}

void ModelTriPeaks::UseBoostWindMill::Undo_afterChilds(Context& context) {
    RaiseWithWindMill(context, Events(context).OnUndoBoostWindMillEnd);
}

std::optional<Msg<>> ModelTriPeaks::UseBoostWindMill::Serialize_w() const {
    return SaveNumber(_additionalCardsCount);
}

void ModelTriPeaks::UseBoostWindMill::Deserialize_w(const Msg<>& saved) {
    _additionalCardsCount = LoadNumber(saved);
}

ModelBase::eCommandResult ModelTriPeaks::UseBoostWindMillOnCard::Exec_beforeChilds(Context& /*context*/) {
    PushSubCommand<CardRemovedFromField>(_card);
    return eCommandResult::SUCCESS;
}

void ModelTriPeaks::UseBoostWindMillOnCard::Exec_afterChilds(Context& context) {
    // Parking waits until the child has run, so the reactions still find the card on the field.
    context.RemovedCardContainer().Park(context.Field(), _card);
    Events(context).OnUseBoostWindMillOnCard.Raise(_card->CreateCardForView());
}

ModelBase::eCommandResult ModelTriPeaks::UseBoostWindMillOnCard::Undo_beforeChilds(Context& context) {
    // The card returns before the child is undone, the reverse of the way out. No id is passed, so
    // blown cards have to come back in the reverse order of their parking.
    if (const CardPtr card = context.RemovedCardContainer().Unpark(context.Field()).card) {
        Events(context).OnUndoBoostWindMillOnCard.Raise(card->CreateCardForView());
    }
    return eCommandResult::SUCCESS;
}

}  // namespace ottra::model
