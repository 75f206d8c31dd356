// Which commands each action of the player runs, and in what order.

#include "model/engine/turns/Turn.h"
#include "model/special/boosts/Cut.h"
#include "model/special/boosts/WildCards.h"
#include "model/special/boosts/WindMill.h"
#include "model/special/cards/Bombs.h"
#include "model/special/cards/Cats.h"
#include "model/special/cards/ChangingCards.h"
#include "model/special/cards/Leaves.h"
#include "model/special/cards/Locks.h"
#include "model/special/deal/ChainCommands.h"
#include "model/tripeaks/CustomContext.h"
#include "model/tripeaks/ModelTriPeaks.h"
#include "model/tripeaks/commands/AutoTakes.h"
#include "model/tripeaks/commands/Clicks.h"
#include "model/tripeaks/commands/Creation.h"
#include "model/tripeaks/commands/PileMoves.h"
#include "model/tripeaks/commands/Reports.h"
#include "model/tripeaks/commands/Scrolling.h"
#include "model/tripeaks/commands/TalonAdditions.h"
#include "model/tripeaks/commands/TurnOver.h"

namespace ottra::model {

namespace {

using Game = ModelTriPeaks;

/// So many layers of cards that leave by themselves go in one turn. Any more wait for the next.
constexpr int AUTO_TAKE_PASSES = 4;

/// Only a tap costs time: it counts the bombs down and steps the changing cards.
enum class eAction { TAP, BOOST };

/// Lets the table settle after cards may have left it.
void PushAftermath(Game::Turn& turn, eAction action) {
    // Locks, wool, cats, bombs and leaves are dealt with before any card is turned over, so that
    // cards they set free can turn in this same turn.
    turn.Push<Game::UpdateLocks>();
    turn.Push<Game::ClewsUpdateTurn>();
    turn.Push<Game::CatUpdateTurn>();
    // Pushed for boosts as well, unlike the changing cards below. The flag carries the difference:
    // true for TAP, false for BOOST, so a boost does not cost the player a step.
    turn.Push<Game::BombUpdateTurn>(action == eAction::TAP, turn);
    turn.Push<Game::LeavesUpdateTurn>();
    turn.Push<Game::TryToTurnOverCards>();
    // Each pass can uncover the next layer, hence the repeats. With six such layers on top of each
    // other, four go now and two stay for a later turn.
    for (int pass = 0; pass < AUTO_TAKE_PASSES; ++pass) {
        turn.Push<Game::TryToTakeCardsToTalon>();
    }
    if (action == eAction::TAP) {
        turn.Push<Game::UpdateChangeNominalCards>(turn);
    }
    turn.Push<Game::TryToMoveVisibleArea>();
    // Needed a second time: the passes above may have freed more cards, and the visible area may
    // have moved since the first call.
    turn.Push<Game::TryToTurnOverCards>();
    // Last, so that it works on the table as the whole turn leaves it.
    turn.Push<Game::CardUpdateState>();
}

}  // namespace

// The custom context gets its settings and seeds before the turn is created, so the commands below
// find them in place.
void ModelTriPeaks::Turn_Init(const LevelStart& start) {
    Init([&](Context& context) { Custom(context).Init(start.addCardsSettings, start.boostsSettings, _seeds); });
    CreateAndExecuteTurn([&](Turn& turn) {
        turn.ForcedDisableUndo();
        // The chains are set up before Creation and before the first draw, so that they are ready
        // when cards need faces.
        turn.Push<QueueOfChainsInit>(start);
        // Must come before TryToMoveVisibleArea, which relies on a way of moving having been
        // chosen for the level's mode.
        turn.Push<SetVisibleAreaMoveStrategy>(start.level->Mode());
        turn.Push<Creation>(FieldCreation(start.level, start.goldenCards, start.goldenCardsToGenerate));
        turn.Push<MoveCardFromTalonToUsed>();
        turn.Push<TryToMoveVisibleArea>(/*isFastMove=*/true);
        turn.Push<BeforeCardsTurnOut>();
        turn.Push<TryToTurnOverCards>();
        turn.Push<CardUpdateState>();
    });
}

// Returns false without running a turn if the save cannot be read. Null settings are allowed and
// leave those in the context alone; others replace them only after loading, so that loading cannot
// overwrite them.
bool ModelTriPeaks::Turn_Restore(const Msg<>& saved, std::shared_ptr<IAddCardSettings> addCardsSettings) {
    if (!Deserialize(saved)) {
        return false;
    }
    if (addCardsSettings) {
        _customContext->SetAddCardSettings(std::move(addCardsSettings));
    }
    return CreateAndExecuteTurn([](Turn& turn) { turn.Push<CardUpdateState>(); });
}

bool ModelTriPeaks::Turn_ClickOnField(int cardId) {
    return CreateAndExecuteTurn([cardId](Turn& turn) {
        // CardUpdateState runs both before the tapped card moves and again at the end of the
        // aftermath.
        turn.Push<CardUpdateState>();
        turn.Push<ClickOnField>(cardId);
        PushAftermath(turn, eAction::TAP);
    });
}

bool ModelTriPeaks::Turn_ClickOnTalon() {
    return CreateAndExecuteTurn([](Turn& turn) {
        turn.Push<ClickOnTalonWithWildCardDisabler>(turn);
        turn.Push<UserClickOnTalon>();
        turn.Push<CardUpdateState>();
        // The chain steps on before the card is drawn. The other way round, the draw would still
        // belong to the chain being left.
        turn.Push<QueueOfChainsGoToNextChain>();
        turn.Push<MoveCardFromTalonToUsed>();
        PushAftermath(turn, eAction::TAP);
    });
}

bool ModelTriPeaks::Turn_ClickOnGoldCard(int cardId) {
    // No aftermath follows, so taking a gold card neither counts bombs down nor steps the changing
    // cards.
    return CreateAndExecuteTurn([cardId](Turn& turn) { turn.Push<MoveCardFromGoldsToUsed>(cardId); });
}

bool ModelTriPeaks::Turn_AddCardsToTalon(int count) {
    return CreateAndExecuteTurn([count](Turn& turn) { turn.Push<AddCardsToTalon>(count, /*isBuyingCards=*/true); });
}

bool ModelTriPeaks::Turn_AddWildCardToTalon() {
    return CreateAndExecuteTurn([](Turn& turn) {
        turn.Push<WildCardQueueOfChainsCompensation>();
        turn.Push<AddWildCardToTalon>();
    });
}

// PushToStart puts each command in front of what is already there, so the two run in reverse of
// the order written: CardUpdateState, then AddAdditionalCardToQueueOfChains, then the undo steps.
// The ModelBase:: prefix is needed because this method hides the base's one of the same name.
bool ModelTriPeaks::CreateUndo() {
    return ModelBase::CreateUndo([](TurnUndo& turn) {
        turn.PushToStart<AddAdditionalCardToQueueOfChains>();
        turn.PushToStart<CardUpdateState>();
    });
}

bool ModelTriPeaks::Turn_UseBootCut() {
    return CreateAndExecuteTurn([](Turn& turn) {
        turn.ForcedDisableUndo();
        turn.Push<UseBoostCut>();
        // The cut may take cards off the field, so the table has to settle, but as BOOST it costs
        // no time.
        PushAftermath(turn, eAction::BOOST);
    });
}

bool ModelTriPeaks::Turn_UseBoostWindMill(std::optional<int> talonIndex) {
    return CreateAndExecuteTurn([talonIndex](Turn& turn) {
        turn.ForcedDisableUndo();
        // Only puts the card into the talon, so no aftermath is needed yet. The field is blown
        // clear later, when the card is drawn by Turn_ClickOnTalon, and the aftermath of that tap
        // follows. An empty talonIndex is passed on as it is.
        turn.Push<MoveBoostWindMillToTalon>(talonIndex);
    });
}

bool ModelTriPeaks::Turn_UseBoostWildCards() {
    return CreateAndExecuteTurn([](Turn& turn) {
        turn.ForcedDisableUndo();
        turn.Push<UseBoostWildCards>();
    });
}

bool ModelTriPeaks::Turn_TutorialFindCardForNextUse() {
    return CreateAndExecuteTurn([](Turn& turn) {
        turn.ForcedDisableUndo();
        turn.Push<TutorialFindCardForNextUse>();
    });
}

}  // namespace ottra::model
