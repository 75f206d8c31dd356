#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "level/Level.h"
#include "model/engine/ModelBase.h"
#include "model/special/AddCardSettings.h"
#include "model/special/BoostsSettings.h"
#include "model/special/QueueOfChains.h"
#include "model/special/Vocabulary.h"

namespace ottra::model {

/// Everything that a level is dealt from.
struct LevelStart {
    std::shared_ptr<const level::ILevel> level;

    /// The chain lengths that the deal aims for. Without them, faces are simply random.
    std::optional<QueueOfChains> queueOfChains;
    /// Whether they may be bent to end the level at `karma`.
    bool isCanChangeChain = true;
    /// The talon cards that good play should have to spare; if negative, the field cards it should be left with.
    int karma = 0;
    /// After this many draws in a row that opened nothing, the next one does.
    int maxEmptyChains = 0;
    /// 0 to 1: the chance that an undo makes the deal one card more generous.
    float undoIncChainProbability = 0;

    std::vector<eCardFace> goldenCards;  ///< Those that the player brings along.
    int goldenCardsToGenerate = 0;       ///< How many more to hide under field cards.

    /// Without them, no bought card is steered towards a chain.
    std::shared_ptr<IAddCardSettings> addCardsSettings;
    IBoostsSettings boostsSettings;
};

/// One level of TriPeaks. It knows nothing of the screen or the clock, and tells what happens only through its events.
///
///     ModelTriPeaks model(seeds);
///     model.Events().OnCardMove.Subscribe(this, &Table::OnCardMove);
///     model.Turn_Init(start);
///     while (model.Exec()) {}   // A view waits for its animations between two steps.
///     model.Turn_ClickOnTalon();
///     while (model.Exec()) {}
class ModelTriPeaks final : public ModelBase {
public:
    struct GameEvents;
    using IGameEvents = const GameEvents;
    using IGameEventsWrite = GameEvents;

    class CustomContext;
    using ITriPeaksCustomContext = const CustomContext;
    using ITriPeaksCustomContextWritable = CustomContext;

    class FieldCreation;
    class GoldenCardsContainer;

    enum class eLeaveState {
        HIDDEN,   ///< The card is still face down.
        ACTIVE,   ///< They lie on the card, and a fitting card must be spent on them.
        DELETED,  ///< Swept away.
    };

    // Card kinds and attachments (cards/), and their snapshots (Snapshots.h).
    // clang-format off
    class PlayingCard;
    class SuitedCard;
    class NormalCard;         class NormalCardView;         using INormalCardView = NormalCardView;
    class WildCard;           class WildCardView;           using IWildCardView = WildCardView;
    class CardsToTalon;       class CardsToTalonView;       using ICardsToTalonView = CardsToTalonView;
    class WindMillCard;       class WindMillCardView;       using IWIndMillCardView = WindMillCardView;
    class DoubleNominalCard;  class DoubleNominalCardView;  using IDoubleNominalCardView = DoubleNominalCardView;
    class ChangeNominalCard;  class ChangeNominalCardView;  using IChangeNominalCardView = ChangeNominalCardView;
    class CatCard;            class CatCardView;            using ICatCardView = CatCardView;
    class LockCard;           class LockView;               using ILockView = LockView;
    class LockedAreaCard;     class LockedAreaView;         using ILockedAreaView = LockedAreaView;
    class LadderCard;         class LadderCardView;         using ILadderCardView = LadderCardView;
    class GoldCard;           class GoldCardView;           using IGoldCardView = GoldCardView;
    class QuestItemCard;      class QuestItemCardView;      using IQuestItemCardView = QuestItemCardView;
    class DoveCard;           class DoveCardView;           using IDoveCardView = DoveCardView;
    class LetterCard;         class LetterCardView;         using ILetterCardView = LetterCardView;
    class BSBomb;             class BSBombView;             using IBSBombView = BSBombView;
    class BSCatClew;          class BSCatClewView;          using IBSCatClewView = BSCatClewView;
    class BSLeaves;           class BSLeavesView;           using IBSLeavesView = BSLeavesView;

    // The reading side of a kind is its const type, the writing side the type itself.
    using INormalCard = const NormalCard;                using INormalCardWritable = NormalCard;
    using ICardsToTalon = const CardsToTalon;            using ICardsToTalonWritable = CardsToTalon;
    using IDoubleNominalCard = const DoubleNominalCard;  using IDoubleNominalCardWritable = DoubleNominalCard;
    using IChangeNominalCard = const ChangeNominalCard;  using IChangeNominalCardWritable = ChangeNominalCard;
    using ICatCard = const CatCard;                      using ICatCardWritable = CatCard;
    using ILockCard = const LockCard;                    using ILockCardWritable = LockCard;
    using ILockedAreaCard = const LockedAreaCard;        using ILockedAreaCardWritable = LockedAreaCard;
    using ILadderCard = const LadderCard;                using IILadderCardWritable = LadderCard;
    using IGoldCard = const GoldCard;                    using IGoldCardWritable = GoldCard;
    using IQuestItemCard = const QuestItemCard;          using IQuestItemCardWritable = QuestItemCard;
    using IDoveCard = const DoveCard;                    using IDoveCardWritable = DoveCard;
    using ILetterCard = const LetterCard;                using ILetterCardWritable = LetterCard;
    using IBSBomb = const BSBomb;                        using IBSBombWritable = BSBomb;
    using IBSCatClew = const BSCatClew;                  using IBSCatClewWritable = BSCatClew;
    using IBSLeaves = const BSLeaves;                    using IBSLeavesWritable = BSLeaves;

    // The commands of plain play (commands/).
    class Creation; class CreationCardOnField; class CreationCardInTalon; class CreationCardInGolden;
    class AfterFieldInit; class BeforeCardsTurnOut;
    class ClickOnField; class ClickOnTalonWithWildCardDisabler; class UserClickOnTalon;
    class MoveFromField; class MoveCardFromFieldToUsed; class MoveCardFromFieldToGolds; class MoveWildToUsedTalon;
    class MoveCardFromTalonToUsed; class MoveCardFromGoldsToUsed; class CardRemovedFromField;
    class TryToTurnOverCards; class TurnOver; class CardCreateOrTurnOver;
    class TryToTakeCardsToTalon; class TakeCardToTalon;
    class AddCardsToTalon; class AddWildCardToTalon;
    class SetVisibleAreaMoveStrategy; class TryToMoveVisibleArea;
    class CardUpdateState; class TutorialFindCardForNextUse;

    // The special cards, the boosts and the steered deal (model/special/).
    class BombCardShow; class BombCardTaken; class BombUpdate; class BombUpdateTurn;
    class ClewCardShow; class ClewCardTaken; class ClewsUpdateTurn; class CatUpdateTurn; class CatGoesAway;
    class LeavesShow; class LeavesUpdateTurn; class LeavesTryToTake;
    class UnlockLockPart; class UpdateLocks; class RemoveLock;
    class PrepareTakeLadders; class TakeLadder; class TakeQuestItem;
    class DoveOrLetterClick; class UpdateChangeNominalCards;
    class UseBoostCut; class UseBoostCutIteration;
    class UseBoostWildCards; class UseBoostWildCard; class BoostWildAdditionalCardsGenerator;
    class MoveBoostWindMillToTalon; class UseBoostWindMill; class UseBoostWindMillOnCard;
    class QueueOfChainsInit; class QueueOfChainsGoToNextChain; class QueueOfChainsRemoveCardFromField;
    class WildCardQueueOfChainsCompensation; class AddAdditionalCardToQueueOfChains;
    class GeneratedSaveStrategy; class SimpleStrategy; class QueueOfChainsBaseStrategy;
    class QueueOfChainsNormalCardStrategy; class QueueOfChainsChangeNominalCardStrategy;
    // clang-format on

    /// Written into every save; a save of another version is refused.
    static constexpr int VERSION = 1;
    /// What CurrentKarma answers while the level is undecided.
    static constexpr int UNDECIDED_KARMA = -5000;

    /// The same seeds and the same actions give the same game. Any `std::mt19937` will do.
    explicit ModelTriPeaks(RandomSource seeds);
    ~ModelTriPeaks() override;

    /// For listeners; see GameEvents.h.
    IGameEvents& Events() const;

    // Each of these sets up a turn, which the caller then runs with Exec. False, with nothing done, while one is
    // running.

    /// Deals the level.
    void Turn_Init(const LevelStart& start);
    /// Resumes a saved level and reports every card's state. False, with the model as it was, for a refused save.
    /// The settings for bought cards are not saved; null keeps those that the model has.
    bool Turn_Restore(const Msg<>& saved, std::shared_ptr<IAddCardSettings> addCardsSettings = nullptr);

    bool Turn_ClickOnField(int cardId);
    bool Turn_ClickOnTalon();
    bool Turn_ClickOnGoldCard(int cardId);
    /// Bought cards.
    bool Turn_AddCardsToTalon(int count);
    /// A bought wild card, which goes straight onto the used pile.
    bool Turn_AddWildCardToTalon();
    /// Takes back the last of the five turns above that changed something. False if IsCanUndo is.
    bool CreateUndo();

    // Boosts cannot be undone, and an undo cannot step over them: use them before the first move.
    bool Turn_UseBootCut();
    /// `talonIndex` is the number of talon cards to leave on top of the wind mill; random if absent.
    bool Turn_UseBoostWindMill(std::optional<int> talonIndex = std::nullopt);
    bool Turn_UseBoostWildCards();

    /// Raises OnTutorialFindNextCard for a card that can be played now, if there is one.
    bool Turn_TutorialFindCardForNextUse();

    /// How many chains the player has closed by drawing.
    int QueueOfChainsDisplacement() const;
    int ExpectedKarma() const;
    /// How the level ended: the talon cards to spare, or minus the cards with faces left on the field.
    /// Asking while both remain is reported.
    int CurrentKarma() const;
    int LongestChain() const;

    // For commands and card kinds.

    static IGameEventsWrite& Events(Context& context);
    static ITriPeaksCustomContext& Custom(const Context& context);
    static ITriPeaksCustomContextWritable& Custom(Context& context);
    /// The visible field cards on which the top of the used pile can be played, in field order.
    static CardList PlayableCards(const Context& context);

private:
    std::unique_ptr<IGoldenCardsContainer> CreateGoldenCardsContainer(const CardFactory& factory) override;
    int GetLastGeneratedCardsCount() const override;
    VisibleAreaSize GetVisibleAreaSize() const override;
    std::shared_ptr<ICustomContext> CreateCustomContext() override;
    void OnTurnStart(bool isUndo) override;
    void OnTurnEnd() override;

    // Registrations.cpp
    void RegisterEvents(IEventManager_internal& events) override;
    void RegisterCommands(CommandFactory& factory) override;
    void RegisterCards(CardFactory& factory) override;
    void RegisterBloodsuckers(BloodsuckerFactory& factory) override;
    void RegisterCardsRandomizerStrategy(CardsRandomizerFactory& factory) override;
    void CreateRandomizerStrategies(CardsRandomizer& randomizer) override;

    RandomSource _seeds;
    std::shared_ptr<CustomContext> _customContext;
    std::shared_ptr<GameEvents> _events;
};

using IModelTriPeaks = ModelTriPeaks;

}  // namespace ottra::model
