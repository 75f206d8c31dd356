/*
 * Runs a turn as a list of commands, one step for each call of Exec, and takes it back from the
 * other end. What succeeds forwards moves into the command queue if it can be undone, and
 * otherwise is dropped.
 */
#include "model/engine/turns/Turn.h"

#include "model/engine/turns/CommandQueue.h"

namespace ottra::model {

ModelBase::Turn::Turn(Context& context, CommandQueue& commandQueue) : _context(context), _commandQueue(commandQueue) {}

void ModelBase::Turn::Push(std::unique_ptr<Command> command) {
    _commands.push_back(std::move(command));
}

bool ModelBase::Turn::Exec() {
    if (_isSkipped || _running == _commands.size()) {
        return false;
    }

    // A command that does not return SUCCESS keeps its place and runs again on the next call.
    const eCommandResult result = _commands[_running]->Exec(_context);
    // The command just run may itself have called SkipTurn, so the flag is read again before
    // anything is recorded.
    if (_isSkipped) {
        return false;
    }
    if (result == eCommandResult::SUCCESS) {
        std::unique_ptr<Command> finished = std::move(_commands[_running++]);
        if (!_isForcedDisableUndo && finished->IsCanUndo()) {
            _isSomeCommandInQueue = true;
            _commandQueue.Push(std::move(finished));
        }
    }
    return true;
}

ModelBase::TurnUndo::TurnUndo(Context& context, std::vector<std::unique_ptr<Command>> commands)
    : _context(context), _commands(std::move(commands)) {}

void ModelBase::TurnUndo::PushToStart(std::unique_ptr<Command> command) {
    // The back is undone first, so the front comes last.
    _commands.insert(_commands.begin(), std::move(command));
}

bool ModelBase::TurnUndo::Exec() {
    if (_commands.empty()) {
        return false;
    }
    if (_commands.back()->Undo(_context) == eCommandResult::SUCCESS) {
        _commands.pop_back();
    }
    return true;
}

}  // namespace ottra::model
