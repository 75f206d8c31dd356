// The three boosts: the cut, the wild cards and the windmill.

#include "engine/scene/Instantiate.h"
#include "game/view/cards/ICard.h"
#include "game/view/cards/ICardFx.h"
#include "game/view/containers/CardContainerKinds.h"
#include "game/view/controller/CardController.h"
#include "game/view/controller/CardControllerBoostWilds.h"
#include "game/view/places/IPlacement.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra::game {

namespace {

using model::eCardPlace;

constexpr float CUT_LOCK = 0.5f;
constexpr float WILD_ARRIVAL_LOCK = 0.1f;
constexpr float WILDS_PAUSE = 1.0f;  ///< Seconds that the line-up shows before it moves.
constexpr float WILDS_MOVE = 1.0f;
constexpr float WINDMILL_COMING = 1.333f;
constexpr float WINDMILL_INTO_TALON = 1.0f;
constexpr float WINDMILL_SETTLE = 0.5f;
constexpr float WINDMILL_WORK = 3.0f;
constexpr float WINDMILL_START_LOCK = 1.0f;
constexpr float BLOWN_PAUSE = 0.5f;
constexpr float BLOWN_FLIGHT = 2.0f;
constexpr float BLOWN_LOCK = 0.15f;  ///< Blown cards leave in quick succession.
constexpr float BLOWN_TO_X = 2048;   ///< Off the right of the table.
constexpr float DROP_BACK_Y = 1024;  ///< Above the table.
constexpr float DROP_BACK_TIME = 0.5f;

}  // namespace

// OnCardDestroy has already taken the view off its place and out of the live views, so nothing
// else will clean it up: the end of the cut must destroy it together with the container.
void CardController::PlayBoostCut(const Ref<view::ICard>& card) {
    const Ref<CardContainerBoostCut> container = Clone(*_cardContainerBoostCutPrefab, GetTransform());
    container->Init(card, true);
    container->PlayCut([container] { DestroyAll(container); });
    LockFor(CUT_LOCK);
}

void CardController::OnFlyBoostWildCardOnTheField(const CardView& card, const model::CardPos& pos, int layer) {
    const auto field = GetPlacement(eCardPlace::FIELD);
    if (!field) {
        return;
    }
    const auto view = CreateView(*card);
    if (!view) {
        return;
    }
    // The slot is stored by card id now because BoostWilds::Move later asks the field for it; the
    // card itself enters the field only on the second leg of that flight.
    field->SetForcedCardPos(card->Id(), Vec2(pos.X(), pos.Y()), pos.Angle(),
                            view->GetPlacementScaleMul(eCardPlace::FIELD));
    // Made with the first card of a boost and dropped after the move, so that the next line-up
    // starts again from its first position.
    if (!_bostWilds) {
        _bostWilds = std::make_unique<BoostWilds>();
    }
    _cards[card->Id()] = view;
    const auto container = CreateMove();
    container->Init(view, true);
    if (const auto fx = Fx(view)) {
        fx->PlayBoostWildComing();
    }
    _bostWilds->AddCard(container, pos, layer);
    LockFor(WILD_ARRIVAL_LOCK);
}

// Holds the model for the pause and the whole move, 1 + 1 = 2 seconds. The field is checked before
// Lock, since an early return after it would leave the model held.
void CardController::OnUseBoostWildCardsEnd() {
    const auto field = GetPlacement(eCardPlace::FIELD);
    if (!field) {
        return;
    }
    Lock();
    CoroutineInterpolator::TimerUnmanaged(this, WILDS_PAUSE, [this, field] {
        // The boost may have placed no card at all, and then there is no line-up to move.
        if (_bostWilds && field) {
            _bostWilds->Move(field, WILDS_MOVE);
        }
        // Started even when there was no line-up, so that each Lock above gets its Unlock.
        CoroutineInterpolator::TimerUnmanaged(this, WILDS_MOVE, [this] {
            Unlock();
            _bostWilds.reset();
        });
    });
}

void CardController::OnAddWindMillCardToTalon(const CardView& card, int talonIndex) {
    const auto talon = GetPlacement(eCardPlace::TALON);
    if (!talon) {
        return;
    }
    const auto view = CreateView(*card);
    if (!view) {
        return;
    }
    view->SetPos(Vec2(0, 0));
    const auto container = CreateWait();
    container->Init(view, false);
    if (const auto fx = Fx(view)) {
        fx->PlayWindmillComing();
    }
    // The card first shows itself for 1.333 seconds outside the talon, and only then does the
    // talon open its work and take it in at talonIndex.
    container->Wait(WINDMILL_COMING, [container, talon, view, talonIndex] {
        talon->WorkBegin();
        talon->Inserting(view, WINDMILL_INTO_TALON, talonIndex);
        if (const auto fx = Fx(view)) {
            fx->PlayWindmillToTalon();
        }
        const auto lent = talon->AnimBegin(view->Id(), false);
        if (!lent) {
            // With no view lent there is nothing to give back through AnimEnd, but the talon's
            // WorkBegin still needs its WorkEnd.
            container->Destroy();
            talon->WorkEnd();
            return;
        }
        // Going into the talon took the card from the container: hold it on top again while it settles.
        container->Init(lent, false);
        container->Wait(WINDMILL_SETTLE, [container, talon, id = lent->Id()] {
            // The container lets go before AnimEnd returns the card to the talon, and WorkEnd
            // closes the bracket last.
            container->Destroy();
            talon->AnimEnd(id, true);
            talon->WorkEnd();
        });
    });
    // The model waits 1.333 + 1 = 2.333 seconds, until the insertion has run its time; the
    // settling wait is over earlier, at 1.333 + 0.5 = 1.833.
    LockFor(WINDMILL_COMING + WINDMILL_INTO_TALON);
    _cards[card->Id()] = view;
}

// TakeOff also removes the view from the live views, so from here it belongs to the container
// alone. The model resumes after 1 second of the 3, and cards are blown away while the windmill
// still turns.
void CardController::OnUseBoostWindMillStart(const CardView& card) {
    const auto view = TakeOff(eCardPlace::TALON_USED, card->Id());
    if (!view) {
        return;
    }
    const auto container = CreateWait();
    container->Init(view, true);
    if (const auto fx = Fx(view)) {
        fx->PlayWindmillWork();
    }
    container->Wait(WINDMILL_WORK, [container] { DestroyAll(container); });
    LockFor(WINDMILL_START_LOCK);
}

void CardController::OnUseBoostWindMillOnCard(const CardView& card) {
    const auto view = TakeOff(eCardPlace::FIELD, card->Id());
    if (!view) {
        return;
    }
    const auto container = CreateMove();
    container->Init(view, true);
    if (const auto fx = Fx(view)) {
        fx->PlayWindmillEffect();
    }
    container->Wait(BLOWN_PAUSE, [container] {
        // Keeping the container's height makes the flight level. A card is gone after 0.5 + 2 =
        // 2.5 seconds, but the model waits only 0.15, so many can be in the air at once.
        container->MoveTo({.Pos = Vec2(BLOWN_TO_X, container->Pos().y)}, BLOWN_FLIGHT,
                          [container] { DestroyAll(container); });
    });
    LockFor(BLOWN_LOCK);
}

// The old view was destroyed at the end of its flight, so the undo builds a new one and registers
// it under the same id. The model is not held, so several cards can drop back together.
void CardController::OnUndoBoostWindMillOnCard(const CardView& card) {
    const auto field = GetPlacement(eCardPlace::FIELD);
    if (!field) {
        return;
    }
    const auto view = CreateView(*card);
    if (!view) {
        return;
    }
    _cards[card->Id()] = view;
    // From above the card's own slot, so that it drops back into it.
    const auto slot = field->GetNewPosition(card->Id());
    view->SetPos(Vec2(slot.Pos ? slot.Pos->x : view->Pos().x, DROP_BACK_Y));
    field->WorkBegin();
    // The field carries the card down; the container made below only keeps it on top for the same
    // 0.5 seconds.
    field->Inserting(view, DROP_BACK_TIME);
    if (const auto fx = Fx(view)) {
        fx->PlayCreationField();
    }
    const auto lent = field->AnimBegin(card->Id(), false);
    if (!lent) {
        field->WorkEnd();
        return;
    }
    const auto container = CreateWait();
    container->Init(lent, false);
    container->Wait(DROP_BACK_TIME, [container, field, id = card->Id()] {
        container->Destroy();
        field->AnimEnd(id, true);
        field->WorkEnd();
    });
}

}  // namespace ottra::game
