/*
 * Owns a card table's context, factories and history, and drives the table through turns. The
 * order is Build, then Init or Deserialize, then a turn or an undo that Exec advances step by
 * step. The current turn doubles as the lock: while it is set, no other turn, undo or restore can
 * begin.
 */
#include "model/engine/ModelBase.h"

#include "base/Assert.h"
#include "model/engine/Context.h"
#include "model/engine/EventManager.h"
#include "model/engine/Saving.h"
#include "model/engine/cards/BloodsuckerFactory.h"
#include "model/engine/cards/CardFactory.h"
#include "model/engine/deal/CardsRandomizerFactory.h"
#include "model/engine/turns/CommandFactory.h"
#include "model/engine/turns/CommandQueue.h"
#include "model/engine/turns/Turn.h"

namespace ottra::model {

namespace {

enum class eMsg { QUEUE, CONTEXT, VERSION };

}  // namespace

// The card factory is given the context and the queue the command factory, so the header must
// declare those two first. The context has no parts until Build.
ModelBase::ModelBase(int version)
    : _eventManager(std::make_unique<IEventManager_internal>()),
      _context(std::make_unique<Context>()),
      _commandFactory(std::make_unique<CommandFactory>()),
      _cardFactory(std::make_unique<CardFactory>(*_context)),
      _bloodsuckerFactory(std::make_unique<BloodsuckerFactory>()),
      _cardsRandomizerFactory(std::make_unique<CardsRandomizerFactory>()),
      _commandsQueue(std::make_unique<CommandQueue>(*_commandFactory)),
      _version(version) {}

// Defined here because the header only declares the owned classes, and their deletion needs the
// full types.
ModelBase::~ModelBase() = default;

void ModelBase::Build(const RandomSource& seeds) {
    // The factories are lent while still empty and filled by the hooks below. The golden cards
    // callback is kept in the setup and runs again at each restore, so it must give a fresh
    // container every time.
    _context->Init(
        {
            .eventManager = _eventManager.get(),
            .commandFactory = _commandFactory.get(),
            .cardFactory = _cardFactory.get(),
            .bloodsuckerFactory = _bloodsuckerFactory.get(),
            .cardsRandomizerFactory = _cardsRandomizerFactory.get(),
            .visibleAreaSize = GetVisibleAreaSize(),
            .customContext = CreateCustomContext(),
            .lastGeneratedCardsCount = GetLastGeneratedCardsCount(),
            .createGoldCardsContainer = [this] { return CreateGoldenCardsContainer(*_cardFactory); },
        },
        seeds);

    _eventManager->Register<IBaseEvents, IBaseEventsWrite>(std::make_shared<BaseEvents>());
    RegisterEvents(*_eventManager);
    RegisterCommands(*_commandFactory);
    RegisterCards(*_cardFactory);
    RegisterBloodsuckers(*_bloodsuckerFactory);
    RegisterCardsRandomizerStrategy(*_cardsRandomizerFactory);
    // Needs the randomizer that the context's Init has made, and follows the registration of the
    // strategy kinds. A restore does not call this hook again.
    CreateRandomizerStrategies(_context->CardsRandomizer());
}

void ModelBase::Init(const std::function<void(Context&)>& prepare) {
    _isInit = true;
    prepare(*_context);
}

bool ModelBase::CreateAndExecuteTurn(const std::function<void(Turn&)>& script) {
    if (!Assert::Check(!_curTurn, "ModelBase.CreateAndExecuteTurn: turn != null")) {
        return false;
    }

    auto created = std::make_unique<Turn>(*_context, *_commandsQueue);
    Turn& turn = *created;
    // Set before the script runs, so a script that tries to set up another turn is refused.
    _curTurn = std::move(created);
    if (script) {
        script(turn);
    }
    _commandsQueue->CreateNewTurn();
    OnTurnStart(false);
    return true;
}

bool ModelBase::CreateUndo(const std::function<void(TurnUndo&)>& script) {
    if (!Assert::Check(!_curTurn, "ModelBase.CreateUndo: turn != null")) {
        return false;
    }
    // Checked before the commands are popped, so a refusal leaves the history as it was.
    if (!Assert::Check(IsCanUndo(), "ModelBase.CreateUndo: can't undo")) {
        return false;
    }

    auto created = std::make_unique<TurnUndo>(*_context, _commandsQueue->PopUndoCommands());
    TurnUndo& turn = *created;
    _curTurn = std::move(created);
    if (script) {
        script(turn);
    }
    OnTurnStart(true);
    return true;
}

bool ModelBase::Exec() {
    if (!Assert::Check(_isInit, "ModelBase.Exec: init == false")) {
        return false;
    }
    if (!Assert::Check(_curTurn != nullptr, "ModelBase.Exec: turn == null")) {
        return false;
    }

    if (_curTurn->Exec()) {
        return true;
    }
    _curTurn.reset();
    OnTurnEnd();
    // False even if OnTurnEnd has just set up another turn. A caller that loops until false must
    // start calling again for that one.
    return false;
}

int ModelBase::UndoDepth() const {
    return _commandsQueue->BatchesCount();
}

bool ModelBase::IsCanUndo() const {
    return _commandsQueue->IsCanUndo();
}

IEventManager& ModelBase::EventManager() const {
    return *_eventManager;
}

ModelBase::IContext& ModelBase::ModelContext() const {
    return *_context;
}

Msg<> ModelBase::Serialize() const {
    Msg<eMsg> msg;
    msg.Set(eMsg::VERSION, _version);
    msg.Set(eMsg::CONTEXT, _context->Serialize());
    msg.Set(eMsg::QUEUE, _commandsQueue->Serialize());
    return msg;
}

bool ModelBase::Deserialize(const Msg<>& saved) {
    // A running turn works on the very history and table that a restore throws away.
    if (!Assert::Check(!_curTurn, "ModelBase.Deserialize: turn != null")) {
        return false;
    }
    const auto msg = saved.To<eMsg>();
    // A version mismatch is an ordinary refusal and is not reported, while a save that fails to
    // read below is.
    if (msg.GetInt(eMsg::VERSION) != _version) {
        return false;
    }

    // The history is read aside first; the context then changes entirely or not at all.
    try {
        auto history = std::make_unique<CommandQueue>(*_commandFactory, RequireMessage(msg, eMsg::QUEUE));
        _context->Deserialize(RequireMessage(msg, eMsg::CONTEXT));
        // Moving the pointer cannot throw, so once the context has changed the history follows,
        // and the two stay from the same save.
        _commandsQueue = std::move(history);
    } catch (const std::exception& problem) {
        Assert::Check(false, problem.what());
        return false;
    }
    // A restored level needs no Init: from here Exec accepts turns.
    _isInit = true;
    return true;
}

}  // namespace ottra::model
