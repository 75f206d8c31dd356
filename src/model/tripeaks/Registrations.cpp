// The classes that a save may name. A command that can end up in the undo history must be listed here.

#include <string>

#include "model/engine/EventManager.h"
#include "model/engine/cards/BloodsuckerFactory.h"
#include "model/engine/cards/CardFactory.h"
#include "model/engine/deal/CardsRandomizerFactory.h"
#include "model/engine/turns/CommandFactory.h"
#include "model/special/boosts/WindMill.h"
#include "model/special/cards/Bombs.h"
#include "model/special/cards/Cats.h"
#include "model/special/cards/ChangingCards.h"
#include "model/special/cards/DoveAndLetter.h"
#include "model/special/cards/LaddersAndItems.h"
#include "model/special/cards/Leaves.h"
#include "model/special/cards/Locks.h"
#include "model/special/deal/ChainCommands.h"
#include "model/special/deal/ChainStrategies.h"
#include "model/special/deal/GeneratedSaveStrategy.h"
#include "model/special/deal/SimpleStrategy.h"
#include "model/tripeaks/GameEvents.h"
#include "model/tripeaks/ModelTriPeaks.h"
#include "model/tripeaks/cards/Attachments.h"
#include "model/tripeaks/cards/BonusCards.h"
#include "model/tripeaks/cards/ItemCards.h"
#include "model/tripeaks/cards/ObstacleCards.h"
#include "model/tripeaks/cards/PlayingCards.h"
#include "model/tripeaks/commands/AutoTakes.h"
#include "model/tripeaks/commands/Clicks.h"
#include "model/tripeaks/commands/Creation.h"
#include "model/tripeaks/commands/FieldMoves.h"
#include "model/tripeaks/commands/PileMoves.h"
#include "model/tripeaks/commands/Reports.h"
#include "model/tripeaks/commands/Scrolling.h"
#include "model/tripeaks/commands/TalonAdditions.h"
#include "model/tripeaks/commands/TurnOver.h"

namespace ottra::model {

namespace {

/// Saves hold these tags, so a class may be renamed but its tag may not.
std::string Tag(const char* name) {
    // Tag("TurnOver") gives "Ottra.Game.Model.ModelTriPeaks+TurnOver". The prefix is part of what
    // a save holds, so changing it would break the match for all the tags at once. The std::string
    // on the left is needed too, because two plain C strings cannot be joined with +.
    return std::string("Ottra.Game.Model.ModelTriPeaks+") + name;
}

}  // namespace

// A single GameEvents object serves both sides: the model keeps it in _events, and the event
// manager gets the same object under its two interfaces. Listeners and the model therefore share
// one set of events.
void ModelTriPeaks::RegisterEvents(IEventManager_internal& events) {
    _events = std::make_shared<GameEvents>();
    // _events must already hold the object here, since the pointer is handed over as it stands.
    // Giving _events a new object later would part the model from what was registered.
    events.Register<IGameEvents, IGameEventsWrite>(_events);
}

// Ties each command class to the text that stands for it in a save. The class and the text are
// given separately, so a class can be renamed in the angle brackets while its text stays as it is.
// A new command needs a text of its own, or a save could not tell the two apart. Commands such as
// UseBoostCut and UseBoostWildCards, whose turns call ForcedDisableUndo, have no entry.
void ModelTriPeaks::RegisterCommands(CommandFactory& factory) {
    factory.Register<ClickOnField>(Tag("ClickOnField"));
    factory.Register<Creation>(Tag("Creation"));
    factory.Register<MoveCardFromTalonToUsed>(Tag("MoveCardFromTalonToUsed"));
    factory.Register<TryToTurnOverCards>(Tag("TryToTurnOverCards"));
    factory.Register<CardUpdateState>(Tag("CardUpdateState"));
    factory.Register<MoveCardFromFieldToUsed>(Tag("MoveCardFromFieldToUsed"));
    factory.Register<TurnOver>(Tag("TurnOver"));
    factory.Register<TryToMoveVisibleArea>(Tag("TryToMoveVisibleArea"));
    factory.Register<TryToTakeCardsToTalon>(Tag("TryToTakeCardsToTalon"));
    factory.Register<TakeCardToTalon>(Tag("TakeCardToTalon"));
    factory.Register<MoveBoostWindMillToTalon>(Tag("MoveBoostWindMillToTalon"));
    // Pushed by WindMillCard::MoveFromTalonToUsed and not by a turn script. The boost's own turn
    // forbids undo, but the card is drawn later by an ordinary tap on the talon, which does not,
    // so this sub-command needs an entry of its own.
    factory.Register<UseBoostWindMill>(Tag("UseBoostWindMill"));
    factory.Register<UseBoostWindMillOnCard>(Tag("UseBoostWindMillOnCard"));
    factory.Register<MoveWildToUsedTalon>(Tag("MoveWildToUsedTalon"));
    factory.Register<UpdateChangeNominalCards>(Tag("UpdateChangeNominalCards"));
    factory.Register<CardCreateOrTurnOver>(Tag("CardCreateOrTurnOver"));
    factory.Register<CardRemovedFromField>(Tag("CardRemovedFromField"));
    factory.Register<BombCardShow>(Tag("BombCardShow"));
    factory.Register<BombCardTaken>(Tag("BombCardTaken"));
    factory.Register<BombUpdateTurn>(Tag("BombUpdateTurn"));
    factory.Register<BombUpdate>(Tag("BombUpdate"));
    factory.Register<CatUpdateTurn>(Tag("CatUpdateTurn"));
    factory.Register<CatGoesAway>(Tag("CatGoesAway"));
    factory.Register<ClewCardShow>(Tag("ClewCardShow"));
    factory.Register<ClewCardTaken>(Tag("ClewCardTaken"));
    factory.Register<ClewsUpdateTurn>(Tag("ClewsUpdateTurn"));
    factory.Register<RemoveLock>(Tag("RemoveLock"));
    factory.Register<UnlockLockPart>(Tag("UnlockLockPart"));
    factory.Register<UpdateLocks>(Tag("UpdateLocks"));
    factory.Register<TakeLadder>(Tag("TakeLadder"));
    factory.Register<QueueOfChainsRemoveCardFromField>(Tag("QueueOfChainsRemoveCardFromField"));
    factory.Register<QueueOfChainsGoToNextChain>(Tag("QueueOfChainsGoToNextChain"));
    factory.Register<MoveCardFromFieldToGolds>(Tag("MoveCardFromFieldToGolds"));
    factory.Register<MoveCardFromGoldsToUsed>(Tag("MoveCardFromGoldsToUsed"));
    factory.Register<TakeQuestItem>(Tag("TakeQuestItem"));
    factory.Register<WildCardQueueOfChainsCompensation>(Tag("WildCardQueueOfChainsCompensation"));
    factory.Register<DoveOrLetterClick>(Tag("DoveOrLetterClick"));
    factory.Register<LeavesShow>(Tag("LeavesShow"));
    factory.Register<LeavesUpdateTurn>(Tag("LeavesUpdateTurn"));
    factory.Register<LeavesTryToTake>(Tag("LeavesTryToTake"));
    factory.Register<AddCardsToTalon>(Tag("AddCardsToTalon"));
    factory.Register<AddWildCardToTalon>(Tag("AddWildCardToTalon"));
}

// Cards are found by kind and not by text. The kind must be the one that the class hands to its
// Card base, as CardsToTalon does with CARDS_TO_TALON; with a mismatch, asking for one kind would
// give a card that calls itself another. A new kind of card needs a line here as well as its
// class.
void ModelTriPeaks::RegisterCards(CardFactory& factory) {
    factory.Register<NormalCard>(eCard::NORMAL);
    factory.Register<WildCard>(eCard::WILD);
    // This class can be built from a context alone, with a count of 0. The real count then comes
    // from Deserialize_w or SetCardsCount.
    factory.Register<CardsToTalon>(eCard::CARDS_TO_TALON);
    factory.Register<WindMillCard>(eCard::WIND_MILL);
    factory.Register<DoubleNominalCard>(eCard::DOUBLE_NOMINAL);
    factory.Register<ChangeNominalCard>(eCard::CHANGE_NOMINAL);
    factory.Register<CatCard>(eCard::CAT);
    factory.Register<LockCard>(eCard::LOCK);
    factory.Register<LockedAreaCard>(eCard::LOCKED_AREA);
    factory.Register<LadderCard>(eCard::LADDER);
    factory.Register<GoldCard>(eCard::GOLDEN);
    factory.Register<QuestItemCard>(eCard::QUEST_ITEM);
    factory.Register<DoveCard>(eCard::DOVE);
    factory.Register<LetterCard>(eCard::LETTER);
}

// The same pairing for attachments, keyed by eBloodsucker. Each of the three classes has a default
// for every constructor argument, so an empty one can be made first and filled by Deserialize_w: a
// bomb starts with 0 steps and unarmed, and leaves start HIDDEN.
void ModelTriPeaks::RegisterBloodsuckers(BloodsuckerFactory& factory) {
    factory.Register<BSBomb>(eBloodsucker::BOMB);
    factory.Register<BSCatClew>(eBloodsucker::CAT_CLEW);
    factory.Register<BSLeaves>(eBloodsucker::LEAVES);
}

// Strategies go by text tags, as commands do. The four classes here are the same four that
// CreateRandomizerStrategies pushes, so a new strategy belongs in both: there to take part in
// dealing, here to be named in a save.
void ModelTriPeaks::RegisterCardsRandomizerStrategy(CardsRandomizerFactory& factory) {
    factory.Register<GeneratedSaveStrategy>(Tag("GeneratedSaveStrategy"));
    factory.Register<QueueOfChainsNormalCardStrategy>(Tag("QueueOfChainsNormalCardStrategy"));
    factory.Register<QueueOfChainsChangeNominalCardStrategy>(Tag("QueueOfChainsChangeNominalCardStrategy"));
    factory.Register<SimpleStrategy>(Tag("SimpleStrategy"));
}

// Fills the randomizer for dealing. The order of the calls is the order of the strategies, and
// each one is handed over as a unique_ptr, so the randomizer owns it from then on.
void ModelTriPeaks::CreateRandomizerStrategies(CardsRandomizer& randomizer) {
    // The recorder comes first, so that it hears of every face the others choose; plain chance comes last.
    randomizer.PushStrategy(std::make_unique<GeneratedSaveStrategy>());
    // The two chain strategies, one for normal cards and one for changing cards, must stay ahead
    // of SimpleStrategy. Behind it, chance would come before the chain had its say.
    randomizer.PushStrategy(std::make_unique<QueueOfChainsNormalCardStrategy>());
    randomizer.PushStrategy(std::make_unique<QueueOfChainsChangeNominalCardStrategy>());
    randomizer.PushStrategy(std::make_unique<SimpleStrategy>());
}

}  // namespace ottra::model
