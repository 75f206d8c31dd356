/*
 * Reports the state of the field through events and changes nothing in the model.
 */
#include "model/tripeaks/commands/Reports.h"

#include "model/engine/Context.h"
#include "model/tripeaks/GameEvents.h"

namespace ottra::model {

ModelBase::eCommandResult ModelTriPeaks::CardUpdateState::Exec_beforeChilds(Context& context) {
    GameEvents& events = Events(context);
    for (const CardPtr& card : context.Field().AllCards()) {
        const bool isCanMove = !context.Field().Hierarchy().IsCardsAboveExist(card->Id());
        // The last argument is inverted: true means outside the window. An uncovered card beyond
        // the edge is thus reported as true, true.
        events.OnCardUpdateState.Raise(card->CreateCardForView(), isCanMove,
                                       !context.VisibleArea().IsCardVisible(*card));
    }
    return eCommandResult::SUCCESS;
}

ModelBase::eCommandResult ModelTriPeaks::TutorialFindCardForNextUse::Exec_beforeChilds(Context& context) {
    // With nothing playable no event is raised. The call to value() relies on the first playable
    // card having a rectangle in the hierarchy and throws otherwise.
    if (const CardList playable = PlayableCards(context); !playable.empty()) {
        const Card& card = *playable.front();
        Events(context).OnTutorialFindNextCard.Raise(card.CreateCardForView(),
                                                     context.Field().Hierarchy().GetCard(card.Id()).value());
    }
    return eCommandResult::SUCCESS;
}

}  // namespace ottra::model
