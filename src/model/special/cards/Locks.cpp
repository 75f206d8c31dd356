/*
 * Opens locks part by part and clears them from the field together with the area they guard.
 * UnlockLockPart offers a card to the visible locks and remembers what it opened; UpdateLocks then
 * decides which locks are finished and pushes a RemoveLock for each. RemoveLock parks lock and
 * area in the removed-card container, which gives them back last in, first out. Undoing has to run
 * backwards through the same steps, since a part can be put back only into a lock that is on the
 * field again.
 */
#include "model/special/cards/Locks.h"

#include <algorithm>

#include "base/Assert.h"
#include "model/engine/Context.h"
#include "model/engine/Saving.h"
#include "model/tripeaks/GameEvents.h"
#include "model/tripeaks/Snapshots.h"
#include "model/tripeaks/cards/ObstacleCards.h"

namespace ottra::model {

namespace {

enum class eMsg { CARD_ID, LOCK_CARD_ID, LOCK_INDEX, LOCK_PART };

auto LockSnapshot(const ModelBase::Card& lock) {
    return lock.CreateCardForView()->To<ModelTriPeaks::LockView>();
}

auto AreaSnapshot(const ModelBase::Card& area) {
    return area.CreateCardForView()->To<ModelTriPeaks::LockedAreaView>();
}

bool IsAnyCardInReach(const ModelBase::Context& context) {
    // Cards without a face and suit do not count here, so visible locks and other obstacles of
    // that sort cannot keep a lock in place.
    return std::ranges::any_of(context.VisibleArea().VisibleCards(), [](const ModelBase::CardPtr& card) {
        return card->HasFaceAndSuit() && card->IsPotentialCanTakeFromField();
    });
}

}  // namespace

bool ModelTriPeaks::UnlockLockPart::Apply(Context& context, Card& card) {
    for (const auto& lock : context.VisibleArea().GetVisibleCards<LockCard>()) {
        // The first lock that accepts the card ends the search, so one card opens at most one
        // part. Lock id, index and part are all kept, because the opened part is gone from the
        // lock and Revert must rebuild it.
        if (const auto opened = lock->TryToUseCardOnLock(card)) {
            _lockCardId = lock->Id();
            _lockIndex = opened->index;
            _lockPart = opened->part;
            Events(context).OnUseCardOnLock.Raise(card.CreateCardForView(), LockSnapshot(*lock), _lockIndex);
            return true;
        }
    }
    return false;
}

void ModelTriPeaks::UnlockLockPart::Revert(Context& context, Card& card) {
    const CardPtr found = context.Field().GetCard(_lockCardId);
    if (LockCard* lock = found ? found->To<LockCard>() : nullptr) {
        lock->PushLockPart(_lockIndex, _lockPart);
        Events(context).OnUndoUseCardOnLock.Raise(card.CreateCardForView(), LockSnapshot(*lock), _lockIndex);
    }
}

std::optional<Msg<>> ModelTriPeaks::UnlockLockPart::Serialize_w() const {
    // The added keys extend the message that the base class wrote, so they must not clash with its
    // own; CARD_ID is not set here.
    auto msg = CardCommand::Serialize_w()->To<eMsg>();
    msg.Set(eMsg::LOCK_CARD_ID, _lockCardId);
    msg.Set(eMsg::LOCK_INDEX, _lockIndex);
    msg.Set(eMsg::LOCK_PART, LockPartFactory::Serialize(_lockPart));
    return msg;
}

void ModelTriPeaks::UnlockLockPart::Deserialize_w(const Msg<>& saved) {
    CardCommand::Deserialize_w(saved);
    const auto msg = saved.To<eMsg>();
    _lockCardId = msg.GetInt(eMsg::LOCK_CARD_ID);
    _lockIndex = msg.GetInt(eMsg::LOCK_INDEX);
    const auto part = LockPartFactory::Deserialize(RequireMessage(msg, eMsg::LOCK_PART));
    // Refused while loading, because Revert would otherwise push a meaningless part into a lock.
    if (!part) {
        throw BadSave("UnlockLockPart: the lock part is of no known kind");
    }
    _lockPart = *part;
}

ModelBase::eCommandResult ModelTriPeaks::UpdateLocks::Exec_beforeChilds(Context& context) {
    for (const auto& lock : context.Field().GetCards<LockCard>()) {
        // A lock with two parts left stays while a takeable card is visible and goes when none is.
        // If that lock is itself covered, it stays in both cases. An empty lock goes even when
        // covered.
        if (lock->IsEmpty() || (context.VisibleArea().IsCardVisible(*lock) && !IsAnyCardInReach(context))) {
            PushSubCommand<RemoveLock>(lock);
        }
    }
    return eCommandResult::SUCCESS;
}

ModelBase::eCommandResult ModelTriPeaks::RemoveLock::Exec_beforeChilds(Context& context) {
    const auto areas = context.Field().GetCards<LockedAreaCard>();
    const auto area = std::ranges::find(areas, _lockCard->To<LockCard>()->LockId(), &LockedAreaCard::LockId);
    _isCanUndo = Assert::Check(area != areas.end(), "RemoveLock: the lock has no area");
    if (!_isCanUndo) {
        // Nothing is parked on this path, so the undo must not run: it would unpark two entries
        // that belong to other commands.
        context.Field().RemoveCard(*_lockCard);
        return eCommandResult::SUCCESS;
    }
    // The lock goes in first and the area second; the undo relies on this order.
    context.RemovedCardContainer().Park(context.Field(), _lockCard);
    context.RemovedCardContainer().Park(context.Field(), *area);
    Events(context).OnLockRemoved.Raise(LockSnapshot(*_lockCard), AreaSnapshot(**area));
    return eCommandResult::SUCCESS;
}

ModelBase::eCommandResult ModelTriPeaks::RemoveLock::Undo_beforeChilds(Context& context) {
    // The area was parked last and so comes out first. Swapping these two lines would mix up the
    // cards and their positions.
    const auto [area, areaPos] = context.RemovedCardContainer().Unpark(context.Field());
    const auto [lock, lockPos] = context.RemovedCardContainer().Unpark(context.Field());
    if (area && lock) {
        Events(context).OnUndoLockRemoved.Raise(LockSnapshot(*lock), *lockPos, AreaSnapshot(*area), *areaPos);
    }
    return eCommandResult::SUCCESS;
}

}  // namespace ottra::model
