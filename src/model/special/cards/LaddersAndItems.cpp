/*
 * Takes free ladders and quest items off the field and brings them back on undo. Before a card
 * leaves, a separate pass over the visible cards announces the ladders it will free. Removal and
 * return go through the shared container of removed cards, which also gives back the position that
 * the view needs.
 */
#include "model/special/cards/LaddersAndItems.h"

#include <optional>

#include "model/engine/Context.h"
#include "model/tripeaks/GameEvents.h"
#include "model/tripeaks/Snapshots.h"

namespace ottra::model {

namespace {

auto LadderSnapshot(const ModelBase::Card& ladder) {
    return ladder.CreateCardForView()->To<ModelTriPeaks::LadderCardView>();
}

}  // namespace

ModelBase::eCommandResult ModelTriPeaks::PrepareTakeLadders::Exec_beforeChilds(Context& context) {
    for (const CardPtr& card : context.VisibleArea().VisibleCards()) {
        // Passing the leaving card lets the ladder be judged as if that card were already gone.
        if (card->CardType() == eCard::LADDER && card->IsCanAutoTake(_removedCard)) {
            Events(context).OnPrepareTakeLadder.Raise(LadderSnapshot(*card));
        }
    }
    return eCommandResult::SUCCESS;
}

ModelBase::eCommandResult ModelTriPeaks::TakeLadder::Exec_beforeChilds(Context& context) {
    // `_card` must be set by now; its null default is meant for a restored command.
    context.RemovedCardContainer().Park(context.Field(), _card);
    Events(context).OnTakeLadder.Raise(LadderSnapshot(*_card));
    return eCommandResult::SUCCESS;
}

ModelBase::eCommandResult ModelTriPeaks::TakeLadder::Undo_beforeChilds(Context& context) {
    if (const auto [ladder, pos] = context.RemovedCardContainer().Unpark(context.Field()); ladder) {
        // `pos` is read only when a ladder has come back.
        Events(context).OnUndoTakeLadder.Raise(LadderSnapshot(*ladder), *pos);
    }
    return eCommandResult::SUCCESS;
}

ModelBase::eCommandResult ModelTriPeaks::TakeQuestItem::Exec_beforeChilds(Context& context) {
    context.RemovedCardContainer().Park(context.Field(), _card);
    // No position is given on the way out. The undo swaps the two places and passes the field
    // position instead.
    Events(context).OnCardMove.Raise(_card->CreateCardForView(), eCardPlace::FIELD, eCardPlace::TAKED_QUEST_ITEMS,
                                     std::nullopt);
    return eCommandResult::SUCCESS;
}

ModelBase::eCommandResult ModelTriPeaks::TakeQuestItem::Undo_beforeChilds(Context& context) {
    if (const auto [item, pos] = context.RemovedCardContainer().Unpark(context.Field()); item) {
        Events(context).OnCardMove.Raise(item->CreateCardForView(), eCardPlace::TAKED_QUEST_ITEMS, eCardPlace::FIELD,
                                         *pos);
    }
    return eCommandResult::SUCCESS;
}

}  // namespace ottra::model
