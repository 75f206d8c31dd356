/*
 * Runs a command as a state machine in which one call of Exec or Undo does one step and CONTINUE
 * asks for another call. A parent passes its call down to the current child, so a step deep in the
 * tree still costs the caller one call. Doing and undoing have separate states but share the child
 * index, so a command must finish running before it is undone.
 */
#include "model/engine/turns/Command.h"

#include <algorithm>

#include "model/engine/Saving.h"
#include "model/engine/turns/CommandFactory.h"

namespace ottra::model {

namespace {

enum class eMsg { DATA, SUB_COMMANDS };

}  // namespace

ModelBase::eCommandResult ModelBase::Command::Exec(Context& context) {
    switch (_state) {
        case eExecState::SELF_EXEC:
            if (Exec_beforeChilds(context) == eCommandResult::SUCCESS) {
                _subCommandIndex = 0;
                // The children are counted after the hook, so those it pushed are run. A command
                // without children needs two successful steps: this one, then AFTER_EXEC.
                _state = _subCommands.empty() ? eExecState::AFTER_EXEC : eExecState::SUB_EXEC;
            }
            return eCommandResult::CONTINUE;

        case eExecState::SUB_EXEC:
            // The index moves on only when the child is done. The count is read afresh each time,
            // so a child appended by a running sibling is still reached.
            if (_subCommands[_subCommandIndex]->Exec(context) == eCommandResult::SUCCESS &&
                ++_subCommandIndex == SubCommansCount()) {
                _state = eExecState::AFTER_EXEC;
            }
            return eCommandResult::CONTINUE;

        case eExecState::AFTER_EXEC:
            Exec_afterChilds(context);
            _state = eExecState::COMPLETE;
            break;

        case eExecState::COMPLETE: break;
    }
    return eCommandResult::SUCCESS;
}

ModelBase::eCommandResult ModelBase::Command::Undo(Context& context) {
    switch (_undoState) {
        case eExecState::SELF_EXEC:
            if (Undo_beforeChilds(context) == eCommandResult::SUCCESS) {
                // Children with nothing to undo are dropped first, just as saving leaves them out,
                // so a live command and a restored one undo the same list.
                std::erase_if(_subCommands, [](const auto& child) { return !child->IsCanUndo(); });
                // With three children left the index runs 2, 1, 0 and ends at -1; with none it
                // starts at -1 and SUB_EXEC is skipped.
                _subCommandIndex = SubCommansCount() - 1;
                _undoState = _subCommands.empty() ? eExecState::AFTER_EXEC : eExecState::SUB_EXEC;
            }
            return eCommandResult::CONTINUE;

        case eExecState::SUB_EXEC:
            if (_subCommands[_subCommandIndex]->Undo(context) == eCommandResult::SUCCESS && --_subCommandIndex < 0) {
                _undoState = eExecState::AFTER_EXEC;
            }
            return eCommandResult::CONTINUE;

        case eExecState::AFTER_EXEC:
            Undo_afterChilds(context);
            _undoState = eExecState::COMPLETE;
            break;

        case eExecState::COMPLETE: break;
    }
    return eCommandResult::SUCCESS;
}

bool ModelBase::Command::IsCanUndo() const {
    // A parent with nothing of its own to undo must still be kept if a child needs undoing.
    return IsCanUndoSelf() || std::ranges::any_of(_subCommands, &Command::IsCanUndo);
}

void ModelBase::Command::PushSubCommand(std::unique_ptr<Command> command) {
    _subCommands.push_back(std::move(command));
}

Msg<> ModelBase::Command::Serialize(const CommandFactory& factory) const {
    Msg<eMsg> msg;
    SetIfPresent(msg, eMsg::DATA, Serialize_w());

    Arr children;
    for (const auto& child : _subCommands) {
        if (child->IsCanUndo()) {
            children.Add(factory.Serialize(*child));
        }
    }
    if (children.GetCount() > 0) {
        msg.Set(eMsg::SUB_COMMANDS, children);
    }
    return msg;
}

void ModelBase::Command::Restore(const CommandFactory& factory, const Msg<>& saved) {
    const auto msg = saved.To<eMsg>();
    if (const auto data = msg.GetNetMessage(eMsg::DATA)) {
        Deserialize_w(*data);
    }
    if (msg.IsKeyExist(eMsg::SUB_COMMANDS)) {
        for (const Msg<>& record : RequireMessages(msg, eMsg::SUB_COMMANDS)) {
            PushSubCommand(factory.Deserialize(record));
        }
    }
}

}  // namespace ottra::model
