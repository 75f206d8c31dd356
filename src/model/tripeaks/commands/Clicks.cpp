/*
 * Handles taps on the field and the talon. A field tap queues its move on the click command
 * itself, through the top used card; the talon commands only raise events and, where needed, skip
 * the turn.
 */
#include "model/tripeaks/commands/Clicks.h"

#include "model/engine/Context.h"
#include "model/engine/turns/Turn.h"
#include "model/tripeaks/GameEvents.h"

namespace ottra::model {

ModelBase::eCommandResult ModelTriPeaks::ClickOnField::Exec_beforeChilds(Context& context) {
    const CardPtr target = context.Field().GetCard(_cardOnFieldId);
    if (!target || context.Field().Hierarchy().IsCardsAboveExist(_cardOnFieldId)) {
        return eCommandResult::SUCCESS;
    }

    const CardPtr top = context.Talon().LastUsedCard();
    // The check must come first, since UseOnField does not test the fit. An empty used pile ends
    // in the same refusal event as a misfit.
    if (top && top->IsCanUseOnField(*target)) {
        top->UseOnField(*target, *this);
    } else {
        Events(context).OnCardCantMove.Raise(target->CreateCardForView());
    }
    return eCommandResult::SUCCESS;
}

ModelBase::eCommandResult ModelTriPeaks::ClickOnTalonWithWildCardDisabler::Exec_beforeChilds(Context& context) {
    const CardPtr top = context.Talon().LastUsedCard();
    if (top && top->CardType() == eCard::WILD) {
        Events(context).OnWildInUsedTalon.Raise();
        // The draw is held back by this call, not by the result, which is SUCCESS either way.
        _turnForCommands.SkipTurn();
    }
    return eCommandResult::SUCCESS;
}

ModelBase::eCommandResult ModelTriPeaks::UserClickOnTalon::Exec_beforeChilds(Context& context) {
    Events(context).OnUserClickOnTalon.Raise();
    return eCommandResult::SUCCESS;
}

}  // namespace ottra::model
