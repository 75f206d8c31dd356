#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/Event.h"
#include "level/LevelMode.h"
#include "model/engine/hierarchy/CardPos.h"
#include "model/special/Vocabulary.h"
#include "model/tripeaks/ModelTriPeaks.h"
#include "model/tripeaks/Snapshots.h"

namespace ottra::model {

/// Everything that the model tells the outside. Events are raised inside Exec, once the change has been made, and
/// carry snapshots that a listener may keep. An undo raises the mirror of each event, in reverse order.
struct ModelTriPeaks::GameEvents {
    template <class View>
    using Snapshot = const std::shared_ptr<const View>&;
    using AnyCard = const CardViewPtr&;
    using Cards = const std::vector<CardViewPtr>&;
    using Pos = const CardPos&;
    /// Present only where the place is the field.
    using FieldPos = const std::optional<CardPos>&;

    // A turn opens with the first of these and closes with the other five, in this order.
    Event<bool /*isUndo*/> OnTurnStart;
    /// The doves and letters that could be paired now; none unless there is one of each.
    Event<bool /*isOnScreen*/, Cards /*cardsToLight*/> OnDoveChangeState;
    Event<int /*laddersCount*/> OnUpdateLaddersCountInVisibleArea;
    /// The last says whether the top of the used pile can be played on a visible card.
    Event<int /*talonCardCount*/, int /*fieldCardCount*/, bool /*isCanUndo*/, bool /*isNextCardExist*/> OnGameState;
    Event<> OnTurnEnd;
    Event<Cards /*talon, bottom first*/> OnUpdateTalonState;

    // The deal.
    Event<level::eLevelMode> OnVisibleAreaInit;
    /// Field cards come bottom layer first. Also raised for cards added to the piles during play.
    Event<eCardPlace, AnyCard, FieldPos, bool /*isInVisibleArea*/> OnCardCreate;
    Event<> OnAfterFieldInit;
    Event<> OnBeforeCardsTurnOut;

    // Any card.
    /// A drawn card's snapshot still says that it is face down: the route tells which way up it lands.
    Event<AnyCard, eCardPlace /*from*/, eCardPlace /*to*/, FieldPos> OnCardMove;
    Event<eCardPlace, AnyCard, eCardDestroy> OnCardDestroy;
    /// Its faces have just been chosen.
    Event<AnyCard> OnCardChanged;
    Event<AnyCard, bool /*isBack*/> OnCardTurnOver;
    /// For every field card. It can move when nothing covers it, whether it fits the used pile or not.
    Event<AnyCard, bool /*isCanMove*/, bool /*isOutOfVisibleArea*/> OnCardUpdateState;
    /// Raised while the card still lies on the field.
    Event<AnyCard> OnCardRemovedFromField;
    Event<AnyCard> OnUndoCardRemovedFromField;
    /// A card with nothing beneath it was taken, or put back.
    Event<AnyCard, bool /*isTake*/> OnTakeLastCard;
    Event<bool /*isFastMove*/, bool /*isFinalMove*/, float /*x*/, float /*y*/> OnMoveVisibleArea;

    // Taps.
    Event<AnyCard> OnCardCantMove;
    Event<> OnUserClickOnTalon;
    /// The player drew although this card could have been taken.
    Event<AnyCard> OnCardTakenMissed;
    /// A draw was refused because a wild card lies open.
    Event<> OnWildInUsedTalon;
    Event<AnyCard, Pos> OnTutorialFindNextCard;

    // Wild cards, changing cards, and cards that turn into talon cards.
    Event<AnyCard> OnPreWildMoveToUsedTalon;
    Event<Snapshot<ChangeNominalCardView>> OnChangeNominalCardUpdateState;
    Event<AnyCard> OnCardsToTalonTakeStart;
    Event<AnyCard> OnCardsToTalonTakeEnd;
    Event<AnyCard> OnCardsToTalonRemoveStart;
    Event<AnyCard> OnCardsToTalonRemoveEnd;

    // Bombs.
    Event<Snapshot<BSBombView>> OnBombShow;
    Event<Snapshot<BSBombView>> OnUndoBombShow;
    /// Its count went down, or up again.
    Event<Snapshot<BSBombView>> OnBombUpdate;
    /// The level is lost, though the turn runs on to its end.
    Event<Snapshot<BSBombView>> OnBombBlow;
    /// Defused.
    Event<Snapshot<BSBombView>> OnBombDestroy;
    Event<Snapshot<BSBombView>> OnUndoBombDestroy;

    // Cats and clews.
    Event<Snapshot<BSCatClewView>> OnCatClewShow;
    Event<Snapshot<BSCatClewView>> OnUndoCatClewShow;
    Event<Snapshot<BSCatClewView>, Snapshot<CatCardView>> OnCatClewMoveToCat;
    Event<Snapshot<BSCatClewView>, Snapshot<CatCardView>> OnUndoCatClewMoveToCat;
    Event<Snapshot<CatCardView>> OnCatGoesAway;
    Event<Snapshot<CatCardView>> OnUndoCatGoesAway;

    // Leaves.
    Event<Snapshot<BSLeavesView>> OnShowLeaves;
    Event<Snapshot<BSLeavesView>> OnUndoShowLeaves;
    Event<AnyCard /*spent from the used pile*/, Snapshot<BSLeavesView>> OnCardFromTalonMoveAndDestroyLeaves;
    Event<AnyCard /*back on the used pile*/, Snapshot<BSLeavesView>> OnUndoCardFromTalonMoveAndDestroyLeaves;

    // Locks.
    Event<AnyCard, Snapshot<LockView>, int /*lockPartIndex*/> OnUseCardOnLock;
    Event<AnyCard, Snapshot<LockView>, int /*lockPartIndex*/> OnUndoUseCardOnLock;
    Event<Snapshot<LockView>, Snapshot<LockedAreaView>> OnLockRemoved;
    Event<Snapshot<LockView>, Pos, Snapshot<LockedAreaView>, Pos> OnUndoLockRemoved;

    // Ladders.
    /// The card that is leaving the field frees this ladder.
    Event<Snapshot<LadderCardView>> OnPrepareTakeLadder;
    Event<Snapshot<LadderCardView>> OnTakeLadder;
    Event<Snapshot<LadderCardView>, Pos> OnUndoTakeLadder;

    // The dove and the letter.
    Event<Snapshot<DoveCardView>, Snapshot<LetterCardView>, bool /*isMoveDoveOnLetter*/> OnDoveCooperateWithLetter;
    Event<Snapshot<DoveCardView>, Snapshot<LetterCardView>> OnUndoDoveCooperateWithLetter;

    // The cut boost. Its cards go by OnCardDestroy.
    Event<> OnCutStart;
    Event<> OnCutEnd;

    // The wild-cards boost.
    Event<> OnUseBoostWildCardsStart;
    Event<AnyCard, Pos, int /*layer*/> OnFlyBoostWildCardOnTheField;
    Event<AnyCard, int /*layer*/> OnUpdateCardLayer;
    Event<> OnUseBoostWildCardsEnd;

    // The wind-mill boost. Start and End carry the wind mill, OnCard each card that it blows away.
    Event<AnyCard, int /*talonIndex, from the bottom*/> OnAddWindMillCardToTalon;
    Event<AnyCard> OnUseBoostWindMillStart;
    Event<AnyCard> OnUseBoostWindMillOnCard;
    Event<AnyCard> OnUseBoostWindMillEnd;
    Event<AnyCard> OnUndoBoostWindMillStart;
    Event<AnyCard> OnUndoBoostWindMillOnCard;
    Event<AnyCard> OnUndoBoostWindMillEnd;
};

}  // namespace ottra::model
