/*
 * Connects the model's events to the card views on the table and passes taps back to the model. A
 * tap changes no view here: it goes to the view model wrapper, and the views follow through the
 * handlers bound in Subscribe. Views are found by card id in `_cards` and by place through the
 * registered placements. For an animation a card is lent by its new placement to a container and
 * handed back at the end, which HandOver keeps in order; the model can be locked meanwhile through
 * Lock and LockFor.
 */
#include "game/view/controller/CardController.h"

#include "base/Assert.h"
#include "base/EnumNames.h"
#include "engine/scene/Instantiate.h"
#include "engine/schema/Schema.h"
#include "game/IModelLocker.h"
#include "game/IViewModelWrapper.h"
#include "game/view/cards/IBloodsuckerView.h"
#include "game/view/cards/ICard.h"
#include "game/view/cards/ICardBloodsucker.h"
#include "game/view/cards/ICardFactory.h"
#include "game/view/cards/ICardFx.h"
#include "game/view/containers/CardContainerKinds.h"
#include "game/view/controller/CardControllerBoostWilds.h"
#include "game/view/hud/EffectTemplates.h"
#include "game/view/places/IPlacement.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra::game {

// Registers the container and effect templates; OnWake then checks that the move, wait,
// add-to-talon and cut containers are set.
void CardController::Describe(Schema<CardController>& schema) {
    schema.Field("cardContainerMovePrefab", &CardController::_cardContainerMovePrefab);
    schema.Field("cardContainerWaitPrefab", &CardController::_cardContainerWaitPrefab);
    schema.Field("cardContainerAddToTalonPrefab", &CardController::_cardContainerAddToTalonPrefab);
    schema.Field("cardContainerBoostCutPrefab", &CardController::_cardContainerBoostCutPrefab);
    schema.Field("cardContainerDoveAndLetterMixPrefab", &CardController::_cardContainerDoveAndLetterMixPrefab);
    schema.Field("cardContainerDestroyLeavesPrefab", &CardController::_cardContainerDestroyLeavesPrefab);
    schema.Field("doveFxPrefab", &CardController::_doveFxPrefab);
    schema.Field("leavesFxPrefab", &CardController::_leavesFxPrefab);
    schema.Field("doveMergeFxPrefab", &CardController::_doveMergeFxPrefab);
}

CardController::CardController() = default;
CardController::~CardController() = default;

// CreateMove and CreateWait dereference their templates without a test of their own, so an unset
// one is reported here, before it is needed.
void CardController::OnWake() {
    Assert::Check(static_cast<bool>(_cardContainerMovePrefab), "The move container's template is not set");
    Assert::Check(static_cast<bool>(_cardContainerWaitPrefab), "The wait container's template is not set");
    Assert::Check(static_cast<bool>(_cardContainerAddToTalonPrefab),
                  "The add-to-talon container's template is not set");
    Assert::Check(static_cast<bool>(_cardContainerBoostCutPrefab), "The cut container's template is not set");
}

void CardController::OnStart() {
    Subscribe(_viewModelWrapper->Events());
}

void CardController::OnClick(Ref<view::ICard> card, model::eCardPlace cardPlace) {
    switch (cardPlace) {
        // The field and the golden cards need the id of the tapped card, as any of them may be the
        // one played.
        case model::eCardPlace::FIELD: _viewModelWrapper->Turn_ClickOnField(card->Id()); break;
        case model::eCardPlace::TALON:
            // Whichever talon card was tapped, the top one is drawn.
            _viewModelWrapper->Turn_ClickOnTalon();
            break;
        case model::eCardPlace::GOLD_CARDS_CONTAINER: _viewModelWrapper->Turn_ClickOnGoldenCard(card->Id()); break;
        // Taps on the used pile and on taken quest items have no effect.
        case model::eCardPlace::TALON_USED:
        case model::eCardPlace::TAKED_QUEST_ITEMS: break;
    }
}

Ref<IDragBody> CardController::OnBeginDrag(Ref<view::ICard> /*card*/, model::eCardPlace /*cardPlace*/) {
    // A null body means that no card can be dragged, whatever its place.
    return nullptr;
}

void CardController::AddPlacement(Ref<IPlacement> placement) {
    _placemnts.push_back(std::move(placement));
}

Routine CardController::PlayLevelLose() {
    // The effects all start in the same pass, so the number of cards does not lengthen the
    // sequence.
    for (const auto& [id, card] : _cards) {
        if (const auto fx = card.As<view::ICardFx>()) {
            fx->PlayLevelLose(LEVEL_LOSE_TIME);
        }
    }
    // A fixed wait, not tied to the effects' end; LEVEL_LOSE_WAIT and LEVEL_LOSE_TIME have to be
    // tuned together.
    co_await Seconds{LEVEL_LOSE_WAIT};
}

Ref<view::ICard> CardController::GetCard(int id) const {
    const auto found = _cards.find(id);
    // An id whose entry holds a null view counts as not found, so callers get either a live
    // reference or null after a failed check.
    const bool isFound = found != _cards.end() && found->second;
    Assert::Check(isFound, "Can't find card with id: {}", id);
    return isFound ? found->second : nullptr;
}

// The first placement added for a place wins; a second one for the same place is never reached.
// Null entries are skipped, and a place without a placement fails the check and gives null.
Ref<IPlacement> CardController::GetPlacement(model::eCardPlace place) const {
    for (const auto& placement : _placemnts) {
        if (placement && placement->CardPlace() == place) {
            return placement;
        }
    }
    Assert::Check(false, "Can't find placement : {}", ToString(place));
    return nullptr;
}

// Takes the card out of its placement and out of `_cards` but does not destroy the view, which
// passes to the caller to animate or destroy.
Ref<view::ICard> CardController::TakeOff(model::eCardPlace place, int id) {
    const auto placement = GetPlacement(place);
    Ref<view::ICard> view = placement ? placement->Removing(id) : nullptr;
    // The entry goes only if the placement gave up the view, so after a failed removal GetCard
    // still finds the card.
    if (view) {
        _cards.erase(id);
    }
    return view;
}

// The card that carries the bloodsucker creates its view, so the card's own view must already be
// in `_cards`. The result is null if that card is missing or is not of a kind that can carry one.
Ref<view::IBloodsuckerView> CardController::CreateBloodsucker(
    const model::ModelBase::IBloodsuckerForView& bloodsucker) {
    const auto card = GetCard(bloodsucker.Card()->Id());
    const auto carrier = card ? card.As<view::ICardBloodsucker>() : nullptr;
    return carrier ? carrier->CreateBloodsucker(bloodsucker) : nullptr;
}

Ref<view::IBloodsuckerView> CardController::RemoveBloodsucker(
    const model::ModelBase::IBloodsuckerForView& bloodsucker) {
    const auto card = GetCard(bloodsucker.Card()->Id());
    const auto carrier = card ? card.As<view::ICardBloodsucker>() : nullptr;
    return carrier ? carrier->RemoveBloodsucker(bloodsucker.Id()) : nullptr;
}

// A carrier of the wrong kind gives null quietly, but a missing card still fails the check in
// GetCard.
Ref<view::IBloodsuckerView> CardController::TryGetBloodsucker(
    const model::ModelBase::IBloodsuckerForView& bloodsucker) const {
    const auto card = GetCard(bloodsucker.Card()->Id());
    const auto carrier = card ? card.As<view::ICardBloodsucker>() : nullptr;
    return carrier ? carrier->TryGetBloodsucker(bloodsucker.Id()) : nullptr;
}

// Only builds the view; entering it in `_cards` and in a placement is left to the caller.
Ref<view::ICard> CardController::CreateView(const model::ModelBase::ICardForView& card,
                                            std::optional<bool> isBackForced) {
    return _cardFactory->Create(card, isBackForced);
}

// Leaves `_cards` and the placements as they are, so a card still on the table should go through
// TakeOff first.
void CardController::DestroyView(const Ref<view::ICard>& card) {
    if (card) {
        card->Destroy();
    }
}

// The container goes first and gives back the cards still under it, which are then destroyed in
// turn. A card taken over by something else meanwhile is not given back and so survives.
void CardController::DestroyAll(const Ref<ICardContainer>& container) {
    for (const auto& view : container->Destroy()) {
        view->Destroy();
    }
}

Ref<view::ICardFx> CardController::Fx(const Ref<view::ICard>& card) {
    return card.As<view::ICardFx>();
}

IModelLocker& CardController::Locker() const {
    return _viewModelWrapper->Locker();
}

// Unlock has to name the same LOCKER that was used here.
void CardController::Lock() {
    Locker().Lock(LOCKER);
}

void CardController::Unlock() {
    Locker().Unlock(LOCKER);
}

// The lock is taken at once and released by a timer. Each call starts a timer of its own;
// overlapping calls are not merged into one longer lock.
void CardController::LockFor(float time) {
    Lock();
    CoroutineInterpolator::TimerUnmanaged(this, time, [this] { Unlock(); });
}

// Clones a fresh container under the controller for each animation, since a container is gone
// after its Destroy. The template must be set.
Ref<CardContainerMove> CardController::CreateMove() {
    return Clone(*_cardContainerMovePrefab, GetTransform());
}

Ref<CardContainerWait> CardController::CreateWait() {
    return Clone(*_cardContainerWaitPrefab, GetTransform());
}

// Moves a card to placement `to` while a container animates it, and returns whether the animation
// started. `to` must not be null; `from` may be, for a card that leaves no placement. `animate`
// gets a callback that closes the hand-over and must call it when done: until then the card stays
// in the container and both placements stay in the work begun here.
bool CardController::HandOver(const Ref<IPlacement>& to, const Ref<IPlacement>& from, const Ref<view::ICard>& card,
                              float time, const Ref<ICardContainer>& container, bool isMovedByContainer,
                              const std::function<void(Callback)>& animate, eInterpolation curve) {
    // Holds its own references to the placements, as it may run long after this method has
    // returned. Both the early exit and the normal end use it, so each WorkBegin gets its WorkEnd.
    const auto workEnd = [to, from] {
        if (to) {
            to->WorkEnd();
        }
        if (from) {
            from->WorkEnd();
        }
    };
    to->WorkBegin();
    if (from) {
        from->WorkBegin();
    }
    // The card has to belong to `to` before the next step, which borrows it from there by id.
    to->Inserting(card, time, std::nullopt, {}, curve);
    // The same flag goes to AnimBegin and to Init below. When it is set, the container first takes
    // the card's pose, so moving the container carries the card on from where it stands.
    const auto lent = to->AnimBegin(card->Id(), isMovedByContainer);
    if (!lent) {
        // Nothing was lent: the work is closed, the unused container destroyed and `animate` never
        // called, so a caller that waits for its callback must look at the result.
        workEnd();
        container->Destroy();
        return false;
    }
    container->Init(lent, isMovedByContainer);
    // The closure holds the container, keeping a reference to it until the animation calls back.
    animate([container, to, workEnd] {
        // Destroy detaches the cards before the placement gets them back. A card destroyed or
        // taken over during the animation is not in the list and gets no AnimEnd, but the work is
        // still closed.
        for (const auto& held : container->Destroy()) {
            if (to) {
                to->AnimEnd(held->Id(), true);
            }
        }
        workEnd();
    });
    return true;
}

// Binds each model event to its handler; an undo event is bound either to a handler of its own or
// to the one that already does the opposite step.
void CardController::Subscribe(const Events& events) {
    events.OnCardCreate.Subscribe(this, &CardController::OnCardCreate);
    events.OnCardDestroy.Subscribe(this, &CardController::OnCardDestroy);
    events.OnCardMove.Subscribe(this, &CardController::OnCardMove);
    events.OnCardTurnOver.Subscribe(this, &CardController::OnCardTurnOver);
    events.OnCardTakenMissed.Subscribe(this, &CardController::OnCardTakenMissed);
    events.OnCardCantMove.Subscribe(this, &CardController::OnCardCantMove);
    events.OnCardUpdateState.Subscribe(this, &CardController::OnCardUpdateState);
    events.OnCardChanged.Subscribe(this, &CardController::OnCardChanged);
    events.OnCardsToTalonTakeStart.Subscribe(this, &CardController::OnCardsToTalonTakeStart);
    events.OnCardsToTalonTakeEnd.Subscribe(this, &CardController::OnCardsToTalonTakeEnd);
    events.OnCardsToTalonRemoveEnd.Subscribe(this, &CardController::OnCardsToTalonRemoveEnd);
    events.OnMoveVisibleArea.Subscribe(this, &CardController::OnMoveVisibleArea);
    events.OnAddWindMillCardToTalon.Subscribe(this, &CardController::OnAddWindMillCardToTalon);
    events.OnUseBoostWindMillStart.Subscribe(this, &CardController::OnUseBoostWindMillStart);
    events.OnUseBoostWindMillOnCard.Subscribe(this, &CardController::OnUseBoostWindMillOnCard);
    // No card moves at this event; it only keeps the model locked for 1.5 s, against 0.5 s for the
    // undo below.
    events.OnUseBoostWindMillEnd.Subscribe(this, [this] { LockFor(1.5f); });
    // The undo begins by putting the card back on the used pile.
    events.OnUndoBoostWindMillStart.Subscribe(
        this, [this](const CardView& card) { PutBack(model::eCardPlace::TALON_USED, card); });
    events.OnUndoBoostWindMillOnCard.Subscribe(this, &CardController::OnUndoBoostWindMillOnCard);
    events.OnUndoBoostWindMillEnd.Subscribe(this, [this] { LockFor(0.5f); });
    events.OnFlyBoostWildCardOnTheField.Subscribe(this, &CardController::OnFlyBoostWildCardOnTheField);
    events.OnUseBoostWildCardsEnd.Subscribe(this, &CardController::OnUseBoostWildCardsEnd);
    events.OnPreWildMoveToUsedTalon.Subscribe(this, &CardController::OnPreWildMoveToUsedTalon);
    events.OnChangeNominalCardUpdateState.Subscribe(this, &CardController::OnChangeNominalCardUpdateState);
    events.OnUseCardOnLock.Subscribe(this, &CardController::OnUseCardOnLock);
    events.OnLockRemoved.Subscribe(this, &CardController::OnLockRemoved);
    events.OnUndoUseCardOnLock.Subscribe(this, &CardController::OnUndoUseCardOnLock);
    events.OnUndoLockRemoved.Subscribe(this, &CardController::OnUndoLockRemoved);
    events.OnBombShow.Subscribe(this, &CardController::OnBombShow);
    events.OnBombDestroy.Subscribe(this, &CardController::OnBombDestroy);
    events.OnBombUpdate.Subscribe(this, &CardController::OnBombUpdate);
    events.OnBombBlow.Subscribe(this, &CardController::OnBombBlow);
    // Undoing a bomb's appearance is the same as destroying it, and undoing its destruction the
    // same as showing it, so the two handlers swap roles.
    events.OnUndoBombShow.Subscribe(this, &CardController::OnBombDestroy);
    events.OnUndoBombDestroy.Subscribe(this, &CardController::OnBombShow);
    events.OnCatClewShow.Subscribe(this, &CardController::OnCatClewShow);
    events.OnCatClewMoveToCat.Subscribe(this, &CardController::OnCatClewMoveToCat);
    events.OnCatGoesAway.Subscribe(this, &CardController::OnCatGoesAway);
    events.OnUndoCatClewShow.Subscribe(this, &CardController::OnUndoCatClewShow);
    events.OnUndoCatClewMoveToCat.Subscribe(this, &CardController::OnUndoCatClewMoveToCat);
    // The cat comes back as a newly created card on the field, through the same path as any other
    // card.
    events.OnUndoCatGoesAway.Subscribe(this, [this](const Snapshot<model::ModelTriPeaks::CatCardView>& cat) {
        OnCardCreate(model::eCardPlace::FIELD, cat, std::nullopt, true);
    });
    events.OnVisibleAreaInit.Subscribe(this, &CardController::OnVisibleAreaInit);
    events.OnUpdateLaddersCountInVisibleArea.Subscribe(this, &CardController::OnUpdateLaddersCountInVisibleArea);
    events.OnTakeLadder.Subscribe(this, &CardController::OnTakeLadder);
    events.OnUndoTakeLadder.Subscribe(this, &CardController::OnUndoTakeLadder);
    events.OnPrepareTakeLadder.Subscribe(this, &CardController::OnPrepareTakeLadder);
    events.OnDoveChangeState.Subscribe(this, &CardController::OnDoveChangeState);
    events.OnDoveCooperateWithLetter.Subscribe(this, &CardController::OnDoveCooperateWithLetter);
    events.OnUndoDoveCooperateWithLetter.Subscribe(this, &CardController::OnUndoDoveCooperateWithLetter);
    events.OnShowLeaves.Subscribe(this, &CardController::OnShowLeaves);
    events.OnCardFromTalonMoveAndDestroyLeaves.Subscribe(this, &CardController::OnCardFromTalonMoveAndDestroyLeaves);
    events.OnUndoShowLeaves.Subscribe(this, &CardController::OnUndoShowLeaves);
    events.OnUndoCardFromTalonMoveAndDestroyLeaves.Subscribe(this,
                                                             &CardController::OnUndoCardFromTalonMoveAndDestroyLeaves);
}

}  // namespace ottra::game
