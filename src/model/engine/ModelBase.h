#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "model/engine/hierarchy/Vec2.h"
#include "netmessage/Msg.h"

namespace ottra::model {

class EventManager;
using IEventManager = const EventManager;
using IEventManager_internal = EventManager;

/// Where a new model gets the numbers that seed its generators.
using RandomSource = std::function<uint32_t()>;

/// One card table, with no rules of its own: a game derives from it and answers its hooks.
///
/// Only commands change the table. An action of the player becomes a turn, a script of commands that the caller
/// advances one small step at a time with Exec, so that a view can animate between two steps. What a turn did is
/// recorded and can be played backwards the same way. docs/rules.md has the longer story.
class ModelBase {
public:
    // turns/
    class Command;
    class CommandFactory;
    class CommandQueue;
    class ITurnInternal;
    class Turn;
    class TurnUndo;

    // cards/
    class Card;
    class CardFactory;
    class CardForViewBase;
    class CardUtilities;
    class Bloodsucker;
    class BloodsuckerFactory;
    class BloodsuckerForViewBase;
    class BloodsuckerManager;

    // table/
    class Field;
    class IGoldenCardsContainer;
    class RemovedCardsContainer;
    class TakedItems;
    class Talon;
    class VisibleArea;

    // deal/
    class CardsRandomizer;
    class CardsRandomizerFactory;
    class ChainUtility;
    class ICardsRandomizerStrategy;
    class LastGeneratedCards;
    class QueueOfChains;

    class Context;
    class ICustomContext;
    class IdGenerator;

    /// The engine's own event group. It carries no events.
    struct BaseEvents {};

    // The reading side of a part is its const type, the writing side the type itself.
    using IBaseEvents = const BaseEvents;
    using IBaseEventsWrite = BaseEvents;
    using IBloodsucker = const Bloodsucker;
    using IBloodsuckerFactory = const BloodsuckerFactory;
    using IBloodsuckerFactoryInternal = BloodsuckerFactory;
    using IBloodsuckerForView = BloodsuckerForViewBase;
    using IBloodsuckerManager = const BloodsuckerManager;
    using IBloodsuckerManagerWritable = BloodsuckerManager;
    using IBloodsuckerWritable = Bloodsucker;
    using ICard = const Card;
    using ICardFactory = const CardFactory;
    using ICardFactoryInternal = CardFactory;
    using ICardForView = CardForViewBase;
    using ICardsRandomizer = CardsRandomizer;
    using ICardsRandomizerFactory = const CardsRandomizerFactory;
    using ICardWritable = Card;
    using IChainUtility = const ChainUtility;
    using ICommand = Command;
    using ICommandFactory = const CommandFactory;
    using ICommandForSubCommands = Command;
    using IContext = const Context;
    using IContextWritable = Context;
    using IField = const Field;
    using IFieldWritable = Field;
    using IGoldenCardsContainerWritable = IGoldenCardsContainer;
    using IIdGenerator = IdGenerator;
    using ILastGeneratedCards = const LastGeneratedCards;
    using ILastGeneratedCardsWritable = LastGeneratedCards;
    using IQueueOfChains = const QueueOfChains;
    using IQueueOfChainsWritable = QueueOfChains;
    using IRemovedCardsContainerWritable = RemovedCardsContainer;
    using ITakedItems = const TakedItems;
    using ITakedItemsWritable = TakedItems;
    using ITalon = const Talon;
    using ITalonWritable = Talon;
    using ITurn = Turn;
    using ITurnForCommands = Turn;
    using ITurnUndo = TurnUndo;
    using IVisibleArea = const VisibleArea;
    using IVisibleAreaWritable = VisibleArea;

    /// A card is one object for the whole level, shared by the place where it lies and the commands that moved it.
    using CardPtr = std::shared_ptr<Card>;
    using CardList = std::vector<CardPtr>;
    /// A snapshot never changes, so a view may keep it for as long as it likes.
    using CardViewPtr = std::shared_ptr<const CardForViewBase>;
    using BloodsuckerViewPtr = std::shared_ptr<const BloodsuckerForViewBase>;

    using Vec2 = CardHierarchy::Intersection::Vec2;

    enum class eCommandResult {
        SUCCESS,   ///< Finished.
        CONTINUE,  ///< Call again in the next step.
    };

    /// The window onto the table, in table units.
    struct VisibleAreaSize {
        float displacement = 0;  ///< Kept between the window's edge and the outermost card centre when scrolling.
        float width = 0;
        float height = 0;
    };

    /// Stands for "no card". Real ids start at 1.
    static constexpr int UNKNOWN_CARD_ID = -1;

    virtual ~ModelBase();
    ModelBase(const ModelBase&) = delete;
    ModelBase& operator=(const ModelBase&) = delete;

    /// Runs one step of the current turn. False once the turn is over; the next one may then be set up.
    bool Exec();

    /// How many turns can be taken back.
    int UndoDepth() const;
    bool IsCanUndo() const;

    /// Where listeners fetch the game's event group.
    IEventManager& EventManager() const;

    /// The table, read-only. A restore replaces its parts, so keep none of them across one.
    IContext& ModelContext() const;

    /// The table and the undo history. What is left of a running turn is not saved.
    Msg<> Serialize() const;

protected:
    /// The game's constructor finishes the job by calling Build: hooks cannot reach the game from here.
    explicit ModelBase(int version);

    /// Makes the empty table, seeds its generator with two draws from `seeds` and asks the game to register its kinds.
    void Build(const RandomSource& seeds);

    /// Starts a new level: lets turns run and hands the table to `prepare`.
    void Init(const std::function<void(Context&)>& prepare);

    /// Resumes a saved level. A save of another version, or a damaged one, is refused and nothing changes.
    bool Deserialize(const Msg<>& saved);

    /// Sets up a turn, into which `script` pushes the commands. None of them runs before the next Exec.
    /// False while another turn is running.
    bool CreateAndExecuteTurn(const std::function<void(Turn&)>& script);

    /// Sets up a turn that takes back the last recorded one. False while a turn is running or if there is none.
    bool CreateUndo(const std::function<void(TurnUndo&)>& script);

    virtual std::unique_ptr<IGoldenCardsContainer> CreateGoldenCardsContainer(const CardFactory& factory) = 0;
    virtual int GetLastGeneratedCardsCount() const = 0;
    virtual VisibleAreaSize GetVisibleAreaSize() const = 0;
    /// The game's own part of the context, or null.
    virtual std::shared_ptr<ICustomContext> CreateCustomContext() = 0;
    virtual void RegisterEvents(IEventManager_internal& events) = 0;
    virtual void RegisterCommands(CommandFactory& factory) = 0;
    virtual void RegisterCards(CardFactory& factory) = 0;
    virtual void RegisterBloodsuckers(BloodsuckerFactory& factory) = 0;
    virtual void RegisterCardsRandomizerStrategy(CardsRandomizerFactory& factory) = 0;
    /// Pushes the face strategies of a new level, in the order in which they are asked.
    virtual void CreateRandomizerStrategies(CardsRandomizer& randomizer) = 0;

    virtual void OnTurnStart(bool /*isUndo*/) {}
    /// The finished turn is already gone, so a listener may set up the next.
    virtual void OnTurnEnd() {}

private:
    std::unique_ptr<IEventManager_internal> _eventManager;
    std::unique_ptr<Context> _context;
    std::unique_ptr<CommandFactory> _commandFactory;
    std::unique_ptr<CardFactory> _cardFactory;
    std::unique_ptr<BloodsuckerFactory> _bloodsuckerFactory;
    std::unique_ptr<CardsRandomizerFactory> _cardsRandomizerFactory;
    std::unique_ptr<CommandQueue> _commandsQueue;
    std::unique_ptr<ITurnInternal> _curTurn;  ///< Null between turns.
    int _version;
    bool _isInit = false;
};

}  // namespace ottra::model
