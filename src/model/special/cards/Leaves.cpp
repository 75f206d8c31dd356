/*
 * Moves a card's leaves between the states HIDDEN, ACTIVE and DELETED and tells the view of each
 * change through an event that carries a snapshot. LeavesUpdateTurn looks for cards that are ready
 * and pushes a LeavesShow for each, while LeavesTryToTake pays for a removal with the top of the
 * used pile. That card waits in the removed-card container, from which the undo takes it back, so
 * pushes and pops there have to pair up.
 */
#include "model/special/cards/Leaves.h"

#include "model/engine/Context.h"
#include "model/special/deal/ChainCommands.h"
#include "model/tripeaks/GameEvents.h"
#include "model/tripeaks/Snapshots.h"
#include "model/tripeaks/cards/Attachments.h"
#include "model/tripeaks/commands/PileMoves.h"

namespace ottra::model {

namespace {

using Leaves = ModelTriPeaks::BSLeaves;

auto Snapshot(const Leaves& leaves) {
    return leaves.CreateBSForView()->To<ModelTriPeaks::BSLeavesView>();
}

Leaves* FindLeaves(ModelBase::Context& context, int cardId) {
    const auto card = context.Field().GetCard(cardId);
    return card ? card->Bloodsuckers().TryGet<Leaves>() : nullptr;
}

}  // namespace

bool ModelTriPeaks::LeavesShow::IsCanShowLeaves(const Context& /*context*/, const Card& card) {
    const Leaves* leaves = card.Bloodsuckers().TryGet<Leaves>();
    return leaves != nullptr && leaves->State() == eLeaveState::HIDDEN && !card.IsBack();
}

bool ModelTriPeaks::LeavesShow::Apply(Context& context, Card& card) {
    if (!IsCanShowLeaves(context, card)) {
        return false;
    }
    Leaves& leaves = *card.Bloodsuckers().TryGet<Leaves>();
    leaves.SetState(eLeaveState::ACTIVE);
    Events(context).OnShowLeaves.Raise(Snapshot(leaves));
    return true;
}

void ModelTriPeaks::LeavesShow::Revert(Context& context, Card& card) {
    if (Leaves* leaves = card.Bloodsuckers().TryGet<Leaves>()) {
        leaves->SetState(eLeaveState::HIDDEN);
        Events(context).OnUndoShowLeaves.Raise(Snapshot(*leaves));
    }
}

ModelBase::eCommandResult ModelTriPeaks::LeavesUpdateTurn::Exec_beforeChilds(Context& context) {
    for (const CardPtr& card : context.VisibleArea().VisibleCards()) {
        if (LeavesShow::IsCanShowLeaves(context, *card)) {
            // The change goes through a LeavesShow because that command has a Revert, which this
            // one lacks.
            PushSubCommand<LeavesShow>(card);
        }
    }
    return eCommandResult::SUCCESS;
}

ModelBase::eCommandResult ModelTriPeaks::LeavesTryToTake::Exec_beforeChilds(Context& context) {
    Leaves* leaves = FindLeaves(context, _cardId);
    if (leaves == nullptr) {
        // Without leaves nothing is spent, and _isCanUndoSelf stays false.
        return eCommandResult::SUCCESS;
    }
    _isCanUndoSelf = true;
    const CardPtr spent = context.Talon().PopFromUsed();
    // The position is empty because the card comes from the used pile and not from a place on the
    // field.
    context.RemovedCardContainer().Push(spent, std::nullopt);
    leaves->SetState(eLeaveState::DELETED);
    // Tested after the pop: a pile of one card is empty by now, a pile of two is not. The chain
    // step comes ahead of the draw, so that the new card is dealt against the new chain's need.
    // With no used card, no playable card counts as waiting, and the closing chain's shortfall
    // carries over.
    if (!context.Talon().LastUsedCard()) {
        PushSubCommand<QueueOfChainsGoToNextChain>();
        PushSubCommand<MoveCardFromTalonToUsed>();
    }
    Events(context).OnCardFromTalonMoveAndDestroyLeaves.Raise(spent->CreateCardForView(), Snapshot(*leaves));
    return eCommandResult::SUCCESS;
}

// Runs after the children are undone, so a replacement card has left the used pile before the
// spent one returns to it.
void ModelTriPeaks::LeavesTryToTake::Undo_afterChilds(Context& context) {
    const CardPtr spent = context.RemovedCardContainer().Pop().card;
    if (!spent) {
        return;
    }
    context.Talon().PushToUsed(spent);
    if (Leaves* leaves = FindLeaves(context, _cardId)) {
        leaves->SetState(eLeaveState::ACTIVE);
        Events(context).OnUndoCardFromTalonMoveAndDestroyLeaves.Raise(spent->CreateCardForView(), Snapshot(*leaves));
    }
}

std::optional<Msg<>> ModelTriPeaks::LeavesTryToTake::Serialize_w() const {
    return SaveNumber(_cardId);
}

void ModelTriPeaks::LeavesTryToTake::Deserialize_w(const Msg<>& saved) {
    _cardId = LoadNumber(saved);
    // The flag is not saved; a restored command counts as one that did spend a card.
    _isCanUndoSelf = true;
}

}  // namespace ottra::model
