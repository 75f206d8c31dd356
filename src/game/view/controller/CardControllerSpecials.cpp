// Obstacles and special cards: bombs, cats and their clews, leaves, locks and their locked areas, ladders, and the dove
// with its letter. Most undo events put the view back without animation.

#include <algorithm>

#include "engine/scene/Instantiate.h"
#include "game/view/cards/IBloodsuckerView.h"
#include "game/view/cards/ICard.h"
#include "game/view/cards/ICardFx.h"
#include "game/view/cards/ICardKinds.h"
#include "game/view/containers/CardContainerKinds.h"
#include "game/view/controller/CardController.h"
#include "game/view/hud/EffectTemplates.h"
#include "game/view/hud/IDoveStatus.h"
#include "game/view/hud/ILadderIndicator.h"
#include "game/view/places/IPlacement.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra::game {

namespace {

using model::eCardPlace;
using Model = model::ModelTriPeaks;

constexpr float BOMB_STEP_TIME = 0.5f;
constexpr float BOMB_BLOW_TIME = 0.5f;
constexpr float CAT_LEAVE_TIME = 0.5f;
// The cat's view is destroyed when this time runs out, so it must not fall below CAT_LEAVE_TIME,
// or the leaving animation would be cut short.
constexpr float CAT_LOCK = 1.0f;
constexpr float LOCK_PART_FLIGHT = 0.5f;
constexpr float LOCK_PART_SHRINK = 0.75f;  ///< The card's scale on the part it opens.
constexpr float LOCK_PART_REMOVE = 0.25f;
constexpr float LOCK_REMOVED_TIME = 0.5f;
constexpr float LOCK_PART_BACK = 0.25f;
constexpr float LADDER_FLIGHT = 0.5f;
constexpr float RECREATION_LOCK = 0.05f;
// Used only when there is no dove effect prefab to report the landing; otherwise the effect itself
// decides how long the lock lasts.
constexpr float DOVE_FLIGHT = 1.0f;
// Added to the meeting point: a merge at (100, 200) sends the dove's flight to (100, 275).
constexpr Vec2 DOVE_LANDING_OFFSET{0, 75};

}  // namespace

void CardController::OnBombShow(const Snapshot<Model::BSBombView>& bomb) {
    CreateBloodsucker(*bomb);
}

void CardController::OnBombDestroy(const Snapshot<Model::BSBombView>& bomb) {
    if (const auto view = RemoveBloodsucker(*bomb)) {
        view->Destroy();
    }
}

// A view that is missing, or that is not a bomb, gives a null counter and the update is dropped.
void CardController::OnBombUpdate(const Snapshot<Model::BSBombView>& bomb) {
    const auto view = TryGetBloodsucker(*bomb);
    if (const auto counter = view ? view->To<view::IBloodsuckerBomb>() : nullptr) {
        counter->SetStepsCount(bomb->StepsCount(), BOMB_STEP_TIME);
    }
}

// The lock spans two stages, the bomb's own blow and then the effects it sets off on the cards. It
// is taken only once the bomb view is known to exist, because the one Unlock for it sits at the
// end of the callbacks that this view starts.
void CardController::OnBombBlow(const Snapshot<Model::BSBombView>& bomb) {
    const auto view = TryGetBloodsucker(*bomb);
    const auto blast = view ? view->To<view::IBloodsuckerBomb>() : nullptr;
    if (!blast) {
        return;
    }
    Lock();
    blast->PlayBlow(BOMB_BLOW_TIME, Guard([this, blast] {
                        // The view is tested again here because the blow takes time and the bomb
                        // may be gone by its end; the effects then spread from the origin.
                        const Vec2 epicentre = blast ? blast->Pos() : Vec2(0, 0);
                        // The card effects run side by side, so the lock waits for the longest and
                        // not for their sum: effects of 0.4, 0.9 and 0.6 s hold it for 0.9 s. If
                        // no card has an effect, the wait is zero.
                        float longest = 0;
                        for (const auto& [id, card] : _cards) {
                            if (const auto fx = Fx(card)) {
                                longest = std::max(longest, fx->PlayBombExplosionEffect(epicentre));
                            }
                        }
                        CoroutineInterpolator::TimerUnmanaged(this, longest, [this] { Unlock(); });
                    }));
}

void CardController::OnCatClewShow(const Snapshot<Model::BSCatClewView>& clew) {
    CreateBloodsucker(*clew);
}

void CardController::OnUndoCatClewShow(const Snapshot<Model::BSCatClewView>& clew) {
    if (const auto view = RemoveBloodsucker(*clew)) {
        view->Destroy();
    }
}

void CardController::OnCatClewMoveToCat(const Snapshot<Model::BSCatClewView>& clew,
                                        const Snapshot<Model::CatCardView>& cat) {
    // The clew leaves the controller's own set before it flies; from here on the cat's view is in
    // charge of it.
    const auto clewView = RemoveBloodsucker(*clew);
    const auto catCard = GetCard(cat->Id());
    const auto catView = catCard ? catCard.As<view::ICardCat>() : nullptr;
    if (!clewView || !catView) {
        return;
    }
    // Only the clew that completes the cat holds the model, until it lands; the cat then leaves.
    const bool isLast = cat->NeededClewsCount() == 0;
    if (isLast) {
        Lock();
    }
    // The callback uses the isLast worked out before the flight, so Unlock runs exactly when Lock
    // did. Clews that are not the last fly without holding anything up.
    catView->FlyClew(clewView->To<view::IBloodsuckerCatClew>(), Guard([this, isLast] {
                         if (isLast) {
                             Unlock();
                         }
                     }));
    // The counter changes as the clew sets off, without waiting for the landing callback.
    catView->UpdateCounter(cat->NeededClewsCount(), cat->AllClewsCount());
}

// The clew reappears in place with no flight back, and the counter is written again from the
// numbers in the cat's snapshot.
void CardController::OnUndoCatClewMoveToCat(const Snapshot<Model::BSCatClewView>& clew,
                                            const Snapshot<Model::CatCardView>& cat) {
    CreateBloodsucker(*clew);
    const auto catCard = GetCard(cat->Id());
    if (const auto catView = catCard ? catCard.As<view::ICardCat>() : nullptr) {
        catView->UpdateCounter(cat->NeededClewsCount(), cat->AllClewsCount());
    }
}

void CardController::OnCatGoesAway(const Snapshot<Model::CatCardView>& cat) {
    const auto card = GetCard(cat->Id());
    const auto catView = card ? card.As<view::ICardCat>() : nullptr;
    const auto field = GetPlacement(eCardPlace::FIELD);
    if (!catView || !field) {
        return;
    }
    field->Removing(cat->Id(), CAT_LEAVE_TIME);
    // The cat leaves _cards before it animates, so a loop over _cards, such as the one in
    // OnBombBlow, no longer reaches it. Its view lives on through the captured card until the
    // timer below destroys it.
    _cards.erase(cat->Id());
    catView->PlayDestroy(CAT_LEAVE_TIME);
    Lock();
    // The lock outlasts the animation: the cat plays for 0.5 s, and its view is destroyed and the
    // model released at 1 s.
    CoroutineInterpolator::TimerUnmanaged(this, CAT_LOCK, [this, card] {
        DestroyView(card);
        Unlock();
    });
}

// Also called when a talon card's hit on the leaves is undone, so the growing animation plays
// there too. A view that is not of the leaves kind is created but plays nothing.
void CardController::OnShowLeaves(const Snapshot<Model::BSLeavesView>& leaves) {
    const auto view = CreateBloodsucker(*leaves);
    if (const auto grown = view ? view->To<view::IBloodsuckerLeaves>() : nullptr) {
        grown->PlayCreation();
    }
}

void CardController::OnUndoShowLeaves(const Snapshot<Model::BSLeavesView>& leaves) {
    if (const auto view = RemoveBloodsucker(*leaves)) {
        view->Destroy();
    }
}

// Flies the used talon card to the leaves in a container of its own. Up to the hit the model is
// locked; at the hit the leaves burst and go, and the container then plays its second half and
// destroys itself with the model already running.
void CardController::OnCardFromTalonMoveAndDestroyLeaves(const CardView& talonCard,
                                                         const Snapshot<Model::BSLeavesView>& leaves) {
    const auto leavesView = RemoveBloodsucker(*leaves);
    const auto used = GetPlacement(eCardPlace::TALON_USED);
    const auto view = used ? used->Removing(talonCard->Id()) : nullptr;
    if (!leavesView || !view) {
        return;
    }
    // The card is spent: it has left the used talon and now leaves _cards, so from here only the
    // container deals with it.
    _cards.erase(talonCard->Id());
    const Ref<CardContainerDestroyLeaves> container = Clone(*_cardContainerDestroyLeavesPrefab, GetTransform());
    container->Init(view, true);
    Lock();
    container->PlayToCard(leavesView->Pos(), [this, container, leavesView] {
        Unlock();
        // The leaves are tested again after the flight, since they may have gone meanwhile; the
        // card's second half plays either way.
        if (leavesView) {
            // The effect takes its position and sorting order from the leaves, so it has to be
            // created before they are destroyed.
            if (_leavesFxPrefab) {
                _leavesFxPrefab->Create(leavesView->Pos(), leavesView->SortingOrder());
            }
            leavesView->Destroy();
        }
        container->PlayFromField([container] { DestroyAll(container); });
    });
}

// Brings both back: the leaves grow as they did the first time, and the card returns to the used
// talon.
void CardController::OnUndoCardFromTalonMoveAndDestroyLeaves(const CardView& talonCard,
                                                             const Snapshot<Model::BSLeavesView>& leaves) {
    OnShowLeaves(leaves);
    PutBack(eCardPlace::TALON_USED, talonCard, false);
}

// Carries the card onto one part of the lock and then removes that part. The card is only lent by
// the field: it stays in _cards, and AnimEnd hands it back at the landing. The lock as a whole
// goes separately, in OnLockRemoved.
void CardController::OnUseCardOnLock(const CardView& card, const Snapshot<Model::LockView>& lock, int partIndex) {
    const auto lockCard = GetCard(lock->Id());
    const auto lockView = lockCard ? lockCard.As<view::ICardLock>() : nullptr;
    if (!lockView) {
        return;
    }
    const auto field = GetPlacement(eCardPlace::FIELD);
    const auto view = GetCard(card->Id());
    if (!field || !view) {
        return;
    }
    // Held still by the field while the container carries it, or a layout of the field would pull it back.
    if (const auto lent = field->AnimBegin(card->Id(), true)) {
        // Read before the container takes the card, which then stands unscaled inside it.
        const sCardPosComplex onPart{
            .Pos = lockView->GetPartPos(partIndex), .Rot = lent->Rot(), .Scale = lent->Scale() * LOCK_PART_SHRINK};
        const auto container = CreateMove();
        container->Init(lent, true);
        container->MoveTo(
            onPart, LOCK_PART_FLIGHT,
            [container, field, lockView, id = card->Id(), partIndex] {
                // The container goes first, so nothing else is carrying the card when the field
                // takes it back.
                container->Destroy();
                field->AnimEnd(id, false);
                // The lock's view may have gone during the flight. The field must get its card
                // back regardless, so only the removal of the part depends on this test.
                if (lockView) {
                    lockView->RemovePart(partIndex, LOCK_PART_REMOVE);
                }
            },
            INTERPOLATE_TYPE_SIN_ACEL);
    }
    // Covers the flight alone. The part's removal starts at the landing and takes another 0.25 s,
    // which does not hold up the model.
    LockFor(LOCK_PART_FLIGHT);
}

// Both views and the field are looked up before anything changes, so the lock and its area either
// leave together or stay together.
void CardController::OnLockRemoved(const Snapshot<Model::LockView>& lock,
                                   const Snapshot<Model::LockedAreaView>& lockedArea) {
    const auto lockCard = GetCard(lock->Id());
    if (!lockCard || !lockCard.As<view::ICardLock>()) {
        return;
    }
    const auto areaCard = GetCard(lockedArea->Id());
    const auto areaView = areaCard ? areaCard.As<view::ICardLockedArea>() : nullptr;
    const auto field = GetPlacement(eCardPlace::FIELD);
    if (!areaView || !field) {
        return;
    }
    field->Removing(lock->Id(), LOCK_REMOVED_TIME);
    field->Removing(lockedArea->Id(), LOCK_REMOVED_TIME);
    // Both ids leave _cards at once, while the captured views remain until the timer ends. Only
    // the area has an animation to play in that time.
    _cards.erase(lock->Id());
    _cards.erase(lockedArea->Id());
    areaView->PlayDestroy(LOCK_REMOVED_TIME);
    Lock();
    CoroutineInterpolator::TimerUnmanaged(this, LOCK_REMOVED_TIME, [this, lockCard, areaCard] {
        DestroyView(lockCard);
        DestroyView(areaCard);
        Unlock();
    });
}

void CardController::OnUndoUseCardOnLock(const CardView& /*card*/, const Snapshot<Model::LockView>& lock,
                                         int partIndex) {
    const auto lockCard = GetCard(lock->Id());
    const auto lockView = lockCard ? lockCard.As<view::ICardLock>() : nullptr;
    // The index is checked before it is used on the list of locks: with three parts, 0 to 2 pass,
    // while -1 and 3 leave the view untouched.
    if (!lockView || partIndex < 0 || partIndex >= static_cast<int>(lock->Locks().size())) {
        return;
    }
    lockView->InsertPart(lock->Locks()[partIndex], partIndex, LOCK_PART_BACK);
    LockFor(LOCK_PART_BACK);
}

// OnLockRemoved destroyed both views, so this builds new ones at the positions saved with the
// event instead of showing the old ones again.
void CardController::OnUndoLockRemoved(const Snapshot<Model::LockView>& lock, const model::CardPos& lockPos,
                                       const Snapshot<Model::LockedAreaView>& lockedArea,
                                       const model::CardPos& lockedAreaPos) {
    OnCardCreate(eCardPlace::FIELD, lockedArea, lockedAreaPos, true);
    OnCardCreate(eCardPlace::FIELD, lock, lockPos, true);
}

// Only the virtual table has a use for the ladder count; in other modes the event is ignored and
// the indicator is left as it is.
void CardController::OnUpdateLaddersCountInVisibleArea(int laddersCount) {
    if (_levelMode != level::eLevelMode::VIRTUAL_TABLE) {
        return;
    }
    _ladderIndicator->Show();
    _ladderIndicator->SetLaddersCount(laddersCount);
}

// Starts the same Show as OnTakeLadder, but ignores the time it returns and takes no lock.
void CardController::OnPrepareTakeLadder(const Snapshot<Model::LadderCardView>& ladder) {
    const auto card = GetCard(ladder->Id());
    if (const auto view = card ? card.As<view::ICardLadder>() : nullptr) {
        view->Show();
    }
}

// The ladder first shows itself on the spot, then flies to the indicator, which reacts once the
// card is destroyed. One lock covers both stages: a show of 0.3 s gives 0.8 s in all.
void CardController::OnTakeLadder(const Snapshot<Model::LadderCardView>& ladder) {
    const auto view = TakeOff(eCardPlace::FIELD, ladder->Id());
    if (!view) {
        return;
    }
    const auto container = CreateMove();
    container->Init(view, true);
    Lock();
    const auto shown = view.As<view::ICardLadder>();
    // A view that is not a ladder has nothing to show, so its flight starts after a zero wait.
    const float showTime = shown ? shown->Show() : 0.0f;
    CoroutineInterpolator::TimerUnmanaged(this, showTime, [this, container] {
        // The indicator's position is read when the flight starts, so a move of the indicator
        // during the show is taken into account.
        container->MoveTo(
            _ladderIndicator->PosComplex(), LADDER_FLIGHT,
            [this, container] {
                DestroyAll(container);
                _ladderIndicator->PlayTake();
                Unlock();
            },
            INTERPOLATE_TYPE_SIN_ACEL);
    });
}

// The field is checked before the view is created, so that no view is made without a place to put
// it.
void CardController::OnUndoTakeLadder(const Snapshot<Model::LadderCardView>& ladder, const model::CardPos& pos) {
    const auto field = GetPlacement(eCardPlace::FIELD);
    if (!field) {
        return;
    }
    const auto view = CreateView(*ladder);
    if (!view) {
        return;
    }
    // The forced position has to be known before Inserting below, so that the field can lay the
    // card there and not at a place of its own choosing.
    field->SetForcedCardPos(ladder->Id(), Vec2(pos.X(), pos.Y()), pos.Angle(),
                            view->GetPlacementScaleMul(eCardPlace::FIELD));
    if (const auto fx = Fx(view)) {
        fx->PlayCreationField();
    }
    field->Inserting(view);
    _cards[ladder->Id()] = view;
    LockFor(RECREATION_LOCK);
}

// Besides showing or hiding the status, this sets the effect on each dove and letter of the field,
// on or off. Cards missing from cardsToLight are switched off explicitly, so an empty list puts
// out all of them. Null entries in the list are skipped.
void CardController::OnDoveChangeState(bool isOnScreen, const std::vector<CardView>& cardsToLight) {
    if (isOnScreen) {
        _doveStatus->Show();
    } else {
        _doveStatus->Hide();
    }
    const auto field = GetPlacement(eCardPlace::FIELD);
    if (!field) {
        return;
    }
    const auto isLit = [&cardsToLight](int id) {
        return std::ranges::any_of(cardsToLight, [id](const CardView& card) { return card && card->Id() == id; });
    };
    for (const auto& card : field->GetCardsByType(model::eCard::DOVE)) {
        if (const auto dove = card.As<view::ICardDove>()) {
            dove->SetReadyEffect(isLit(card->Id()));
        }
    }
    for (const auto& card : field->GetCardsByType(model::eCard::LETTER)) {
        if (const auto letter = card.As<view::ICardLetter>()) {
            letter->SetReadyEffect(isLit(card->Id()));
        }
    }
}

void CardController::OnDoveCooperateWithLetter(const Snapshot<Model::DoveCardView>& dove,
                                               const Snapshot<Model::LetterCardView>& letter, bool isMoveDoveOnLetter) {
    const auto field = GetPlacement(eCardPlace::FIELD);
    const auto doveView = field ? field->Removing(dove->Id()) : nullptr;
    if (!doveView) {
        return;
    }
    // The ready effect is put out before the card is lifted into the container, since the merge
    // has its own effect.
    if (const auto lit = doveView.As<view::ICardDove>()) {
        lit->DisableEffect();
    }
    _cards.erase(dove->Id());
    const auto letterView = field->Removing(letter->Id());
    if (!letterView) {
        // The model has taken both: a dove alone would be left lying where it was lifted.
        doveView->Destroy();
        return;
    }
    if (const auto lit = letterView.As<view::ICardLetter>()) {
        lit->DisableEffect();
    }
    _cards.erase(letter->Id());

    // The second card flies onto the first, and the merge shows where the first lies.
    std::vector<Ref<view::ICard>> pair{doveView, letterView};
    // With true the pair becomes letter, dove: the dove flies and the merge shows at the letter.
    // With false the letter flies to the dove.
    if (isMoveDoveOnLetter) {
        std::swap(pair[0], pair[1]);
    }
    const Ref<CardContainerDoveAndLetterMix> container = Clone(*_cardContainerDoveAndLetterMixPrefab, GetTransform());
    container->Init(pair, true);
    Lock();
    container->PlayMix([this, container, first = pair[0]] {
        // The first card may have gone during the mix; the container's position then serves as the
        // meeting point.
        const Vec2 meeting = first ? first->Pos() : container->Pos();
        if (_doveMergeFxPrefab) {
            _doveMergeFxPrefab->Create(meeting, first ? first->SortingOrder() : 0);
        }
        // The pair fades on its own while the dove flies; the container destroys itself and does
        // not affect the lock.
        container->PlayDisappear([container] { DestroyAll(container); });
        _doveStatus->Hide();
        // Both branches below end in this one callback, so the lock is released on either path,
        // with or without the effect prefab.
        const Callback landed = Guard([this] { Unlock(); });
        if (_doveFxPrefab) {
            _doveFxPrefab->Create(_doveStatus->FlyPosWorld(), meeting + DOVE_LANDING_OFFSET, landed);
        } else {
            CoroutineInterpolator::TimerUnmanaged(this, DOVE_FLIGHT, landed);
        }
    });
}

void CardController::OnUndoDoveCooperateWithLetter(const Snapshot<Model::DoveCardView>& dove,
                                                   const Snapshot<Model::LetterCardView>& letter) {
    PutBack(eCardPlace::FIELD, dove);
    PutBack(eCardPlace::FIELD, letter);
}

}  // namespace ottra::game
