/*
 * Plays the cut boost: a parent command queues a fixed number of single cuts, and each removes one
 * random open card from the visible part of the field. When they are done, the parent lengthens
 * the current chain in return.
 */
#include "model/special/boosts/Cut.h"

#include <vector>

#include "base/Numbers.h"
#include "model/engine/Context.h"
#include "model/tripeaks/CustomContext.h"
#include "model/tripeaks/GameEvents.h"
#include "model/tripeaks/commands/FieldMoves.h"

namespace ottra::model {

ModelBase::eCommandResult ModelTriPeaks::UseBoostCut::Exec_beforeChilds(Context& context) {
    Events(context).OnCutStart.Raise();
    for (int cut = 0; cut < CARDS_TO_REMOVE_COUNT; ++cut) {
        PushSubCommand<UseBoostCutIteration>();
    }
    return eCommandResult::SUCCESS;
}

void ModelTriPeaks::UseBoostCut::Exec_afterChilds(Context& context) {
    const double coef = Custom(context).BoostCutRestoreCardsCoef();
    // Rounded once for the whole boost: three cuts at 0.4 would give 1.2 and so 1 card, while
    // rounding each would give none.
    context.QueueOfChains().IncAdditionalCardsCount(RoundToInt(coef * CARDS_TO_REMOVE_COUNT));
    Events(context).OnCutEnd.Raise();
}

ModelBase::eCommandResult ModelTriPeaks::UseBoostCutIteration::Exec_beforeChilds(Context& context) {
    CardList candidates = context.VisibleArea().VisibleCards();
    // Filtered before the draw, so each remaining card has its chance in a single draw, and an
    // empty list uses up no random number.
    std::erase_if(candidates, [&context](const CardPtr& card) {
        return !card->HasFaceAndSuit() || context.Field().Hierarchy().IsCardsAboveExist(card->Id());
    });
    if (!candidates.empty()) {
        _card = candidates[context.Random().GetUint_max(Count(candidates))];
        PushSubCommand<CardRemovedFromField>(_card);
    }
    return eCommandResult::SUCCESS;
}

void ModelTriPeaks::UseBoostCutIteration::Exec_afterChilds(Context& context) {
    // Null when there was no card to cut.
    if (_card) {
        context.Field().RemoveCard(*_card);
        Events(context).OnCardDestroy.Raise(eCardPlace::FIELD, _card->CreateCardForView(), eCardDestroy::BOOST_CUT);
    }
}

}  // namespace ottra::model
