/*
 * Chooses cards on the field and puts a new wild card beneath each. The parent command draws
 * different cards that have something below them and queues one child for each. The child builds
 * the wild card, slots it into the field's layers and reports the changed layers to the view.
 */
#include "model/special/boosts/WildCards.h"

#include <memory>
#include <vector>

#include "base/Numbers.h"
#include "model/engine/Context.h"
#include "model/tripeaks/GameEvents.h"
#include "model/tripeaks/cards/PlayingCards.h"

namespace ottra::model {

ModelBase::eCommandResult ModelTriPeaks::UseBoostWildCards::Exec_beforeChilds(Context& context) {
    Events(context).OnUseBoostWildCardsStart.Raise();
    CardList candidates = context.Field().AllCards();
    std::erase_if(candidates, [&context](const CardPtr& card) {
        return !context.Field().Hierarchy().IsCardsBelowExist(card->Id());
    });
    for (int placed = 0; placed < WILD_CARDS_COUNT && !candidates.empty(); ++placed) {
        // The empty check in the loop keeps this range above zero. With two candidates, only two
        // wild cards are placed.
        const auto chosen = candidates.begin() + context.Random().GetUint_max(Count(candidates));
        PushSubCommand<UseBoostWildCard>(*chosen);
        // Erasing keeps a card from being drawn twice. It comes after the push because it
        // invalidates `chosen`.
        candidates.erase(chosen);
    }
    return eCommandResult::SUCCESS;
}

void ModelTriPeaks::UseBoostWildCards::Exec_afterChilds(Context& context) {
    Events(context).OnUseBoostWildCardsEnd.Raise();
}

ModelBase::eCommandResult ModelTriPeaks::UseBoostWildCard::Exec_beforeChilds(Context& context) {
    constexpr float PEEK_HEIGHT = 15;
    const auto wild = std::make_shared<WildCard>(context, context.IdGenerator().Generate(), false);
    const auto place =
        context.Field().Hierarchy().GetCard(_cardForInsertBoost->Id())->Clone(wild->Id(), 0, PEEK_HEIGHT);
    auto [layer, cardsAbove] = context.Field().AddCardUnderAnotherCard(wild, place, *_cardForInsertBoost);

    Events(context).OnFlyBoostWildCardOnTheField.Raise(wild->CreateCardForView(), place, layer);
    // The wild card has gone out with its own layer, so if that is 4, the cards above it get 5, 6
    // and so on, in list order.
    for (const CardPtr& card : cardsAbove) {
        Events(context).OnUpdateCardLayer.Raise(card->CreateCardForView(), ++layer);
    }
    return eCommandResult::SUCCESS;
}

}  // namespace ottra::model
