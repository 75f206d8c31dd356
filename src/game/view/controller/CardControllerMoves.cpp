// The everyday life of a card: creation, moves between the places, turning, shaking, its tap state and face, the
// cards that turn into talon cards, and the table moving under the visible area.

#include "engine/scene/Instantiate.h"
#include "game/view/cards/ICard.h"
#include "game/view/cards/ICardFx.h"
#include "game/view/cards/ICardKinds.h"
#include "game/view/containers/CardContainerKinds.h"
#include "game/view/controller/CardController.h"
#include "game/view/hud/ILadderIndicator.h"
#include "game/view/hud/IWildBtn.h"
#include "game/view/places/IPlacement.h"
#include "game/view/table/IMoveTable.h"
#include "game/view/table/IScrollTable.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra::game {

namespace {

using model::eCardPlace;

constexpr float TALON_ENTRY_Y = -1024;  ///< Below the screen.
constexpr float FIELD_ENTRY_Y = 1000;   ///< Above the screen.
constexpr float CREATION_TIME = 0.5f;
constexpr float CREATION_LOCK = 0.05f;
constexpr float CREATION_LOCK_OUTSIDE = 0.001f;  ///< Off-screen field cards barely hold the model.
constexpr float HANDED_OUT_JUMP = 1.0f;
constexpr float HANDED_OUT_PULSE = 0.2f;
constexpr float HANDED_OUT_LOCK = 0.25f;
constexpr float WILD_BUTTON_HANDOFF = 0.4f;
constexpr float WILD_BOUGHT_TIME = 1.0f;
constexpr float WILD_BACK_TIME = 1.0f;
constexpr float FLIP_TIME = 0.25f;
constexpr float FLIP_LOCK = 0.05f;
constexpr float SHAKE_TIME = 0.25f;
constexpr float JUMP_TIME = 1.0f;
constexpr float PRE_WILD_LOCK = 0.5f;
constexpr float TO_CENTRE_TIME = 0.5f;
constexpr float VIRTUAL_TABLE_MOVE = 1.5f;
constexpr float SCROLL_TIME = 0.5f;

// One direction of travel with its two times; the way back needs an entry of its own.
struct sRoute {
    eCardPlace from;
    eCardPlace to;
    float flight;  ///< Seconds.
    float lock;    ///< Seconds the model waits.
};

// The flight is mostly far longer than the lock: a card from the field to the used talon flies for
// 0.7 seconds, but the model goes on after 0.05, so the next card can leave while this one is in
// the air.
constexpr sRoute ROUTES[] = {
    {eCardPlace::FIELD, eCardPlace::TALON_USED, 0.7f, 0.05f},
    {eCardPlace::FIELD, eCardPlace::GOLD_CARDS_CONTAINER, 0.7f, 0.05f},
    {eCardPlace::GOLD_CARDS_CONTAINER, eCardPlace::TALON_USED, 1.0f, 0.1f},
    {eCardPlace::TALON, eCardPlace::TALON_USED, 0.3f, 0.1f},
    {eCardPlace::TALON_USED, eCardPlace::TALON, 0.3f, 0.1f},
};
// Only the two times matter here; the places are never compared, as FindRoute returns this entry
// when its search has failed.
constexpr sRoute OTHER_ROUTE{eCardPlace::FIELD, eCardPlace::FIELD, 0.1f, 0.1f};

// Gives the entry that matches both ends in this order. A move back to the field, as from the used
// talon, has no entry and gets 0.1 seconds for both flight and lock.
sRoute FindRoute(eCardPlace from, eCardPlace to) {
    for (const sRoute& route : ROUTES) {
        if (route.from == from && route.to == to) {
            return route;
        }
    }
    return OTHER_ROUTE;
}

}  // namespace

// The order of the branches matters. A talon card takes the first one only while no hand-out is
// running; during a hand-out it falls through to the third and starts from the hand-out container.
// Field cards are handled before that check, so a hand-out does not affect them. Whatever matches
// nothing is inserted without animation or lock.
void CardController::OnCardCreate(eCardPlace place, const CardView& card, const FieldPos& pos, bool isInVisibleArea) {
    const auto placement = GetPlacement(place);
    if (!placement) {
        return;
    }
    const auto view = CreateView(*card);
    if (!view) {
        return;
    }
    const int id = card->Id();
    // Must come before the calls to GetNewPosition below, which ask the placement where this id
    // belongs.
    if (pos) {
        placement->SetForcedCardPos(id, Vec2(pos->X(), pos->Y()), pos->Angle(), view->GetPlacementScaleMul(place));
    }
    // Registered before the branches, since most of them return early and later events look the
    // view up by id.
    _cards[id] = view;
    const auto fx = Fx(view);

    if (place == eCardPlace::TALON && !_cardAddToTalonProc) {
        const auto target = placement->GetNewPosition(id);
        // Starts straight below its slot, so that it rises without moving sideways; if the
        // placement gives no position, the view keeps its own x.
        view->SetPos(Vec2(target.Pos ? target.Pos->x : view->Pos().x, TALON_ENTRY_Y));
        placement->Inserting(view, CREATION_TIME);
        if (fx) {
            fx->PlayCreationTalon();
        }
        LockFor(CREATION_LOCK);
        return;
    }
    if (place == eCardPlace::FIELD) {
        if (pos && view->IsAnimated()) {
            view->SetPos(Vec2(pos->X(), FIELD_ENTRY_Y));
        } else {
            // Without a given position or animation the view starts at its slot, so the move below
            // begins where it ends and nothing is seen to fly.
            view->SetPosComplex(placement->GetNewPosition(id));
        }
        const auto target = placement->GetNewPosition(id);
        const auto container = CreateMove();
        if (fx) {
            fx->PlayCreationField();
        }
        HandOver(placement, nullptr, view, CREATION_TIME, container, true,
                 [container, target](Callback onEnd) { container->MoveTo(target, CREATION_TIME, onEnd); });
        // The locks of cards created in a row add up: 20 visible cards take 20 x 0.05 = 1 second,
        // while 20 outside the area take only 0.02.
        LockFor(isInVisibleArea ? CREATION_LOCK : CREATION_LOCK_OUTSIDE);
        return;
    }
    if (_cardAddToTalonProc) {
        // The card appears where the hand-out container stands, so that it seems to come out of
        // it; the placement then carries it to its slot.
        view->SetPos(_cardAddToTalonProc->Pos());
        if (fx) {
            fx->Jump(HANDED_OUT_JUMP, view::eCardJump::LEFT);
        }
        const auto container = CreateWait();
        // The pulse and the lock belong to a flight that is really under way, so both are skipped
        // when the placement did not lend the view.
        if (HandOver(placement, nullptr, view, CREATION_TIME, container, false,
                     [container](Callback onEnd) { container->Wait(CREATION_TIME, onEnd); })) {
            _cardAddToTalonProc->PlayPulse(HANDED_OUT_PULSE, {});
            LockFor(HANDED_OUT_LOCK);
        }
        return;
    }
    if (place == eCardPlace::TALON_USED && view->Type() == model::eCard::WILD) {
        // The button gives the pose from which the card sets off, so its own animation has to be
        // started before the hand-over.
        view->SetPosComplex(_wildBtn->PlayUse(WILD_BUTTON_HANDOFF));
        const auto container = CreateWait();
        const bool isLent = HandOver(placement, nullptr, view, WILD_BOUGHT_TIME, container, false,
                                     [container](Callback onEnd) { container->Wait(WILD_BOUGHT_TIME, onEnd); });
        if (fx) {
            fx->PlayWildApply();
        }
        if (isLent) {
            LockFor(WILD_BOUGHT_TIME);
        }
        return;
    }
    placement->Inserting(view);
}

// TakeOff comes first for every kind of destruction: the id must stop finding the view at once,
// even when its animation goes on for a while. What follows only decides how the view leaves, and
// each way ends by destroying it.
void CardController::OnCardDestroy(eCardPlace place, const CardView& card, model::eCardDestroy destroyType) {
    const auto view = TakeOff(place, card->Id());
    if (!view) {
        return;
    }
    // Tested before the card type, so that a wild card hit by the cut is cut too instead of flying
    // to the button.
    if (destroyType == model::eCardDestroy::BOOST_CUT) {
        PlayBoostCut(view);
        return;
    }
    if (view->Type() != model::eCard::WILD) {
        view->Destroy();
        return;
    }
    // A bought wild card taken back: it flies home to the wild button.
    const auto container = CreateMove();
    container->Init(view, true);
    if (const auto fx = Fx(view)) {
        fx->PlayWildApplyUndo();
    }
    container->MoveTo(_wildBtn->CardPos(), WILD_BACK_TIME, [container] { DestroyAll(container); });
    LockFor(WILD_BACK_TIME);
}

// Moves the same view from one place to the other. Its id and its entry in the live views stay as
// they are, so only the places change hands. Both places are looked up before anything is removed,
// because a miss found later would leave the card in neither.
void CardController::OnCardMove(const CardView& card, eCardPlace from, eCardPlace to, const FieldPos& posTo) {
    const auto source = GetPlacement(from);
    const auto target = GetPlacement(to);
    if (!source || !target) {
        return;
    }
    const sRoute route = FindRoute(from, to);
    // A windmill card holds the model for its whole flight: from the talon to the used talon that
    // is 0.3 seconds instead of 0.1.
    const float lockTime = card->CardType() == model::eCard::WIND_MILL ? route.flight : route.lock;
    const auto view = source->Removing(card->Id(), route.flight);
    if (!view) {
        return;
    }
    // The slot has to be known before HandOver makes the field lay out its cards with this one
    // included.
    if (to == eCardPlace::FIELD && posTo) {
        target->SetForcedCardPos(card->Id(), Vec2(posTo->X(), posTo->Y()), posTo->Angle(),
                                 view->GetPlacementScaleMul(eCardPlace::FIELD));
    }
    if (const auto fx = Fx(view)) {
        if (from == eCardPlace::FIELD && (to == eCardPlace::TALON_USED || to == eCardPlace::GOLD_CARDS_CONTAINER)) {
            // The card jumps towards the side of the table it lies on; x = 0 counts as right.
            fx->Jump(JUMP_TIME, view->Pos().x >= 0 ? view::eCardJump::RIGHT : view::eCardJump::LEFT);
        } else if (from == eCardPlace::GOLD_CARDS_CONTAINER && to == eCardPlace::TALON_USED) {
            fx->PlayWildApply();
        } else if (from == eCardPlace::TALON && to == eCardPlace::TALON_USED) {
            // The first argument says whether the back shows: the card turns face up on leaving
            // the talon and, below, face down on returning. The turn takes 0.25 seconds and so
            // ends within the 0.3 of the flight.
            fx->RotateTo(false, view::eCardRotate::DECK, FLIP_TIME);
        } else if (from == eCardPlace::TALON_USED && to == eCardPlace::TALON) {
            fx->RotateTo(true, view::eCardRotate::DECK, FLIP_TIME);
        }
    }
    const auto container = CreateWait();
    // The target place carries the card, and the container merely waits out the same flight time,
    // keeping the card on top of the others until then.
    HandOver(
        target, source, view, route.flight, container, false,
        [container, flight = route.flight](Callback onEnd) { container->Wait(flight, onEnd); },
        // Quick off the mark and easing into place, so that the card lands rather than stops.
        INTERPOLATE_TYPE_SIN_DECEL);
    LockFor(lockTime);
}

void CardController::OnCardTurnOver(const CardView& card, bool isBack) {
    const auto view = GetCard(card->Id());
    if (!view) {
        return;
    }
    if (const auto fx = Fx(view)) {
        fx->RotateTo(isBack, view::eCardRotate::DEFAULT, FLIP_TIME);
    }
    // The model goes on after a fifth of the turn, so cards that are uncovered together turn
    // almost at once.
    LockFor(FLIP_LOCK);
}

// The shake does not hold the model, and neither does the one in OnCardCantMove; they differ only
// in the kind of shake.
void CardController::OnCardTakenMissed(const CardView& card) {
    if (const auto fx = Fx(GetCard(card->Id()))) {
        fx->ShowShake(SHAKE_TIME, view::eCardShake::UNDO);
    }
}

void CardController::OnCardCantMove(const CardView& card) {
    if (const auto fx = Fx(GetCard(card->Id()))) {
        fx->ShowShake(SHAKE_TIME, view::eCardShake::DEFAULT);
    }
}

// Being outside the visible area outranks isCanMove: a movable card out there still gets
// DISABLE_NON_AREA.
void CardController::OnCardUpdateState(const CardView& card, bool isCanMove, bool isOutOfVisibleArea) {
    const auto view = GetCard(card->Id());
    if (!view) {
        return;
    }
    if (isOutOfVisibleArea) {
        view->SetCardEnable(view::eCardEnable::DISABLE_NON_AREA);
    } else {
        view->SetCardEnable(isCanMove ? view::eCardEnable::ENABLE : view::eCardEnable::DISABLE);
    }
}

// Redraws the face of a live view in place. The model's type picks the case, then both the
// snapshot and the view must convert to the matching kind; if either does not, the view keeps its
// old face. Types without a case are left alone.
void CardController::OnCardChanged(const CardView& card) {
    const auto view = GetCard(card->Id());
    if (!view) {
        return;
    }
    using Model = model::ModelTriPeaks;
    switch (card->CardType()) {
        case model::eCard::NORMAL:
            if (const auto shown = card->To<Model::NormalCardView>()) {
                if (const auto normal = view.As<view::ICardNormal>()) {
                    normal->UpdateSuit(shown->Suit(), shown->Face());
                }
            }
            break;
        case model::eCard::DOUBLE_NOMINAL:
            if (const auto shown = card->To<Model::DoubleNominalCardView>()) {
                if (const auto twin = view.As<view::ICardDoubleNominal>()) {
                    twin->UpdateSuit(shown->Suit1(), shown->Face1(), shown->Suit2(), shown->Face2());
                }
            }
            break;
        case model::eCard::CHANGE_NOMINAL:
            if (const auto shown = card->To<Model::ChangeNominalCardView>()) {
                OnChangeNominalCardUpdateState(shown);
            }
            break;
        default: break;
    }
}

void CardController::OnChangeNominalCardUpdateState(const Snapshot<model::ModelTriPeaks::ChangeNominalCardView>& card) {
    const auto view = GetCard(card->Id());
    // The conversion is tried only on a view that was found, since a lookup can give none.
    if (const auto changing = view ? view.As<view::ICardChangeNominal>() : nullptr) {
        changing->UpdateSuit(card->Suit(), card->Face(), card->IsUp());
    }
}

// Touches no view; it just holds the model for half a second before the events that follow.
void CardController::OnPreWildMoveToUsedTalon(const CardView& /*card*/) {
    LockFor(PRE_WILD_LOCK);
}

// Opens a hand-out: the card leaves the field and its container is kept in _cardAddToTalonProc.
// While that is set, OnCardCreate lets new talon cards come out of this container, until
// OnCardsToTalonTakeEnd clears it.
void CardController::OnCardsToTalonTakeStart(const CardView& card) {
    const auto view = TakeOff(eCardPlace::FIELD, card->Id());
    if (!view) {
        return;
    }
    const Ref<CardContainerAddToTalon> container = Clone(*_cardContainerAddToTalonPrefab, GetTransform());
    container->Init(view, true);
    _cardAddToTalonProc = container;
    // The window is a timer of its own, so that the model is let go even if the container goes first.
    container->PlayToCentre(TO_CENTRE_TIME, {});
    LockFor(TO_CENTRE_TIME);
}

// Closes the hand-out, and does nothing if none was opened. Once the field is cleared, new talon
// cards rise from below the screen again.
void CardController::OnCardsToTalonTakeEnd(const CardView& /*card*/) {
    if (!_cardAddToTalonProc) {
        return;
    }
    // Destroying the container gives back the views it held; they are in no place by now, so they
    // have to be destroyed here.
    const auto views = _cardAddToTalonProc->Destroy();
    _cardAddToTalonProc = nullptr;
    for (const auto& view : views) {
        view->Destroy();
    }
}

void CardController::OnCardsToTalonRemoveEnd(const CardView& card) {
    PutBack(eCardPlace::FIELD, card);
}

// Unlike OnCardCreate it sets no forced position and neither locks nor animates: the view is
// simply there. It is registered under the card's id, so that later events find the new view.
void CardController::PutBack(eCardPlace place, const CardView& card, std::optional<bool> isBackForced) {
    const auto placement = GetPlacement(place);
    if (!placement) {
        return;
    }
    const auto view = CreateView(*card, isBackForced);
    if (!view) {
        return;
    }
    placement->Inserting(view);
    _cards[card->Id()] = view;
}

// The mode is kept because OnMoveVisibleArea chooses its way of moving by it, so this has to come
// first; until then the mode is NORMAL and moves are ignored. A virtual table starts at the
// origin, while a scrolling one is initialised by its first move.
void CardController::OnVisibleAreaInit(level::eLevelMode mode) {
    _levelMode = mode;
    if (mode == level::eLevelMode::VIRTUAL_TABLE) {
        _moveTable->Init(0, 0);
    }
}

// The table moves against the area, hence the minus signs: to show the area at x = 500 the table
// goes to x = -500.
void CardController::OnMoveVisibleArea(bool isFastMove, bool isFinalMove, float x, float y) {
    switch (_levelMode) {
        case level::eLevelMode::VIRTUAL_TABLE: {
            // Held by hand rather than through LockFor, because the unlock belongs to the end of
            // two timers in a row: hiding the ladder indicator, then moving. With a hide time of
            // 0.2 seconds the model waits 1.7 in all, or just 0.2 for a fast move.
            Lock();
            const float hideTime = _ladderIndicator->Hide();
            const float moveTime = isFastMove ? 0.0f : VIRTUAL_TABLE_MOVE;
            CoroutineInterpolator::TimerUnmanaged(this, hideTime, [this, x, y, moveTime] {
                _moveTable->Move(-x, -y, moveTime);
                CoroutineInterpolator::TimerUnmanaged(this, moveTime, [this] { Unlock(); });
            });
            break;
        }
        case level::eLevelMode::SCROLLING_TO_RIGHT:
            // The first call only sets where the table starts and later ones scroll from there;
            // the model is held for half a second in both cases.
            if (_moveTable->IsInit()) {
                _moveTable->Move(-x, -y, SCROLL_TIME);
            } else {
                _moveTable->Init(-x, -y);
            }
            _scrollTable->UpdateState(!isFinalMove, SCROLL_TIME);
            LockFor(SCROLL_TIME);
            break;
        default: break;
    }
}

}  // namespace ottra::game
