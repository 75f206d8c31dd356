#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "model/engine/ModelBase.h"
#include "model/engine/turns/Command.h"

namespace ottra::model {

/// What the model needs of a running turn, forwards or backwards.
class ModelBase::ITurnInternal {
public:
    virtual ~ITurnInternal() = default;

    /// Runs one step; false when nothing was left to run.
    virtual bool Exec() = 0;
};

/// One action of the player: a script of commands, run in order. Those that can be undone go to the history.
///
/// A command may be given its turn, but outlives it there: it must let go of the turn once it has run.
class ModelBase::Turn final : public ITurnInternal {
public:
    Turn(Context& context, CommandQueue& commandQueue);

    bool Exec() override;

    void Push(std::unique_ptr<Command> command);

    template <class T, class... Args>
    void Push(Args&&... args) {
        Push(std::make_unique<T>(std::forward<Args>(args)...));
    }

    /// Nothing that finishes from now on is recorded.
    void ForcedDisableUndo() { _isForcedDisableUndo = true; }

    /// Whether a command of this turn has been recorded so far, which is how the rules tell a move from a miss.
    bool IsSomeCommandInQueue() const { return _isSomeCommandInQueue; }

    /// Ends the turn with the current step. The running command is not recorded.
    void SkipTurn() { _isSkipped = true; }

private:
    Context& _context;
    CommandQueue& _commandQueue;
    std::vector<std::unique_ptr<Command>> _commands;
    size_t _running = 0;  ///< Index into _commands.
    bool _isSkipped = false;
    bool _isForcedDisableUndo = false;
    bool _isSomeCommandInQueue = false;
};

/// Takes back one recorded turn, newest command first.
class ModelBase::TurnUndo final : public ITurnInternal {
public:
    TurnUndo(Context& context, std::vector<std::unique_ptr<Command>> commands);

    bool Exec() override;

    /// Adds a command that is undone after all those present. It is never run forwards.
    void PushToStart(std::unique_ptr<Command> command);

    template <class T, class... Args>
    void PushToStart(Args&&... args) {
        PushToStart(std::make_unique<T>(std::forward<Args>(args)...));
    }

private:
    Context& _context;
    std::vector<std::unique_ptr<Command>> _commands;
};

}  // namespace ottra::model
