/*
 * Takes a card's bomb through its states: asleep, armed, counted down, and defused when the card
 * leaves. BombUpdateTurn looks over the visible cards and queues a command for each bomb that
 * needs arming or counting. Those commands change the bomb attached to the card, then raise an
 * event with a snapshot of its new state. Undo reverses the flag or the count.
 */
#include "model/special/cards/Bombs.h"

#include <utility>

#include "base/Numbers.h"
#include "model/engine/Context.h"
#include "model/engine/turns/Turn.h"
#include "model/tripeaks/GameEvents.h"
#include "model/tripeaks/Snapshots.h"
#include "model/tripeaks/cards/Attachments.h"

namespace ottra::model {

namespace {

using Bomb = ModelTriPeaks::BSBomb;

auto Snapshot(const Bomb& bomb) {
    return bomb.CreateBSForView()->To<ModelTriPeaks::BSBombView>();
}

Bomb* FindArmedBomb(ModelBase::Card& card) {
    Bomb* bomb = card.Bloodsuckers().TryGet<Bomb>();
    return bomb != nullptr && bomb->IsActive() ? bomb : nullptr;
}

}  // namespace

bool ModelTriPeaks::BombCardShow::IsCanShowBomb(const Context& context, const Card& card) {
    const Bomb* bomb = card.Bloodsuckers().TryGet<Bomb>();
    return bomb != nullptr && !bomb->IsActive() && IsLyingOpen(context, card);
}

bool ModelTriPeaks::BombCardShow::Apply(Context& context, Card& card) {
    // Tested again because the command was queued earlier. The test also ensures that the lookup
    // below finds a bomb.
    if (!IsCanShowBomb(context, card)) {
        return false;
    }
    Bomb& bomb = *card.Bloodsuckers().TryGet<Bomb>();
    bomb.SetIsActive(true);
    Events(context).OnBombShow.Raise(Snapshot(bomb));
    return true;
}

void ModelTriPeaks::BombCardShow::Revert(Context& context, Card& card) {
    if (Bomb* bomb = card.Bloodsuckers().TryGet<Bomb>()) {
        bomb->SetIsActive(false);
        Events(context).OnUndoBombShow.Raise(Snapshot(*bomb));
    }
}

bool ModelTriPeaks::BombUpdate::Apply(Context& context, Card& card) {
    // The card must have a bomb here, which BombUpdateTurn checks before it queues this command.
    Bomb& bomb = *card.Bloodsuckers().TryGet<Bomb>();
    bomb.SetStepsCount(bomb.StepsCount() - 1);
    const auto snapshot = Snapshot(bomb);
    Events(context).OnBombUpdate.Raise(snapshot);
    // From 2 to 1 only the update is raised. From 1 to 0 the blow follows it with the same
    // snapshot.
    if (bomb.StepsCount() == 0) {
        Events(context).OnBombBlow.Raise(snapshot);
    }
    return true;
}

void ModelTriPeaks::BombUpdate::Revert(Context& context, Card& card) {
    if (Bomb* bomb = card.Bloodsuckers().TryGet<Bomb>()) {
        bomb->SetStepsCount(WrappingAdd(bomb->StepsCount(), 1));
        Events(context).OnBombUpdate.Raise(Snapshot(*bomb));
    }
}

bool ModelTriPeaks::BombCardTaken::Apply(Context& context, Card& card) {
    Bomb* bomb = FindArmedBomb(card);
    if (bomb == nullptr) {
        return false;
    }
    // The step count is left alone, so an undo re-arms the bomb with the moves it had left.
    bomb->SetIsActive(false);
    Events(context).OnBombDestroy.Raise(Snapshot(*bomb));
    return true;
}

void ModelTriPeaks::BombCardTaken::Revert(Context& context, Card& card) {
    if (Bomb* bomb = card.Bloodsuckers().TryGet<Bomb>()) {
        bomb->SetIsActive(true);
        Events(context).OnUndoBombDestroy.Raise(Snapshot(*bomb));
    }
}

ModelBase::eCommandResult ModelTriPeaks::BombUpdateTurn::Exec_beforeChilds(Context& context) {
    const Turn* turn = std::exchange(_turn, nullptr);
    const bool isMove = turn != nullptr && turn->IsSomeCommandInQueue();
    for (const CardPtr& card : context.VisibleArea().VisibleCards()) {
        // A bomb is either armed or counted down in one pass, so a bomb of 3 that has just come
        // free still stands at 3 afterwards. Arming needs neither a move nor the flag.
        if (BombCardShow::IsCanShowBomb(context, *card)) {
            PushSubCommand<BombCardShow>(card);
        } else if (_isCanDecBombSteps && isMove && FindArmedBomb(*card) != nullptr) {
            PushSubCommand<BombUpdate>(card);
        }
    }
    return eCommandResult::SUCCESS;
}

}  // namespace ottra::model
