/*
 * Carries clews from cards to cats and takes a cat away when it has enough. A clew is shown once
 * its card lies open; when that card leaves, the clew is hidden and the cat with the same cat id
 * needs one less. A separate check queues the removal of cats whose need has run out. On undo, a
 * removed cat must be back on the field before its clews are returned, because it is looked up
 * there.
 */
#include "model/special/cards/Cats.h"

#include "base/Numbers.h"
#include "model/engine/Context.h"
#include "model/tripeaks/GameEvents.h"
#include "model/tripeaks/Snapshots.h"
#include "model/tripeaks/cards/Attachments.h"
#include "model/tripeaks/cards/ObstacleCards.h"

namespace ottra::model {

namespace {

using Clew = ModelTriPeaks::BSCatClew;

auto Snapshot(const Clew& clew) {
    return clew.CreateBSForView()->To<ModelTriPeaks::BSCatClewView>();
}

// The parameter is a plain card, but it must be a cat for the cast of its view to fit.
auto Snapshot(const ModelBase::Card& cat) {
    return cat.CreateCardForView()->To<ModelTriPeaks::CatCardView>();
}

}  // namespace

bool ModelTriPeaks::ClewCardShow::IsCanShowClew(const Context& context, const Card& card) {
    const Clew* clew = card.Bloodsuckers().TryGet<Clew>();
    return clew != nullptr && !clew->IsActive() && IsLyingOpen(context, card);
}

bool ModelTriPeaks::ClewCardShow::Apply(Context& context, Card& card) {
    // ClewsUpdateTurn makes the same test, but only when it queues the command, so it is repeated
    // at the run.
    if (!IsCanShowClew(context, card)) {
        return false;
    }
    Clew& clew = *card.Bloodsuckers().TryGet<Clew>();
    clew.SetIsActive(true);
    Events(context).OnCatClewShow.Raise(Snapshot(clew));
    return true;
}

void ModelTriPeaks::ClewCardShow::Revert(Context& context, Card& card) {
    if (Clew* clew = card.Bloodsuckers().TryGet<Clew>()) {
        clew->SetIsActive(false);
        Events(context).OnUndoCatClewShow.Raise(Snapshot(*clew));
    }
}

ModelBase::eCommandResult ModelTriPeaks::ClewsUpdateTurn::Exec_beforeChilds(Context& context) {
    for (const CardPtr& card : context.VisibleArea().VisibleCards()) {
        if (ClewCardShow::IsCanShowClew(context, *card)) {
            PushSubCommand<ClewCardShow>(card);
        }
    }
    return eCommandResult::SUCCESS;
}

ModelTriPeaks::CatCard* ModelTriPeaks::ClewCardTaken::FindCat(Context& context, int catId) {
    // The whole field is searched, since the cat need not be visible. The caller gets a borrowed
    // pointer and must not keep it.
    for (const auto& cat : context.Field().GetCards<CatCard>()) {
        if (cat->CatId() == catId) {
            return cat.get();
        }
    }
    return nullptr;
}

bool ModelTriPeaks::ClewCardTaken::Apply(Context& context, Card& card) {
    Clew* clew = card.Bloodsuckers().TryGet<Clew>();
    if (clew == nullptr || !clew->IsActive()) {
        return false;
    }
    // The clew is hidden before its cat is looked up, so it goes even when there is no cat to take
    // it.
    clew->SetIsActive(false);
    CatCard* cat = FindCat(context, clew->CatId());
    if (cat == nullptr) {
        return false;
    }
    // The need can fall below zero: a cat that needs 1 and gets two clews ends at -1. Each undo
    // adds one back.
    cat->SetNeededClewsCount(WrappingSubtract(cat->NeededClewsCount(), 1));
    Events(context).OnCatClewMoveToCat.Raise(Snapshot(*clew), Snapshot(*cat));
    return true;
}

void ModelTriPeaks::ClewCardTaken::Revert(Context& context, Card& card) {
    Clew* clew = card.Bloodsuckers().TryGet<Clew>();
    if (clew == nullptr) {
        return;
    }
    clew->SetIsActive(true);
    // The clew is shown again even if the cat is missing, but then no count changes and no event
    // is raised.
    if (CatCard* cat = FindCat(context, clew->CatId())) {
        cat->SetNeededClewsCount(WrappingAdd(cat->NeededClewsCount(), 1));
        Events(context).OnUndoCatClewMoveToCat.Raise(Snapshot(*clew), Snapshot(*cat));
    }
}

ModelBase::eCommandResult ModelTriPeaks::CatUpdateTurn::Exec_beforeChilds(Context& context) {
    for (const auto& cat : context.Field().GetCards<CatCard>()) {
        // A boost can bring a cat more clews at once than it needs.
        if (cat->NeededClewsCount() <= 0) {
            PushSubCommand<CatGoesAway>(cat);
        }
    }
    return eCommandResult::SUCCESS;
}

ModelBase::eCommandResult ModelTriPeaks::CatGoesAway::Exec_beforeChilds(Context& context) {
    context.RemovedCardContainer().Park(context.Field(), _cat);
    // `_cat` still holds the card after it has left the field, so its snapshot can be made here.
    Events(context).OnCatGoesAway.Raise(Snapshot(*_cat));
    return eCommandResult::SUCCESS;
}

ModelBase::eCommandResult ModelTriPeaks::CatGoesAway::Undo_beforeChilds(Context& context) {
    if (const CardPtr cat = context.RemovedCardContainer().Unpark(context.Field()).card) {
        Events(context).OnUndoCatGoesAway.Raise(Snapshot(*cat));
    }
    return eCommandResult::SUCCESS;
}

}  // namespace ottra::model
