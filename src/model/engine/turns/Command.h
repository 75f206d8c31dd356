#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "model/engine/ModelBase.h"

namespace ottra::model {

/// One change of the table, done in small steps and, if the kind allows it, undone the same way.
///
/// Forwards it runs Exec_beforeChilds, each child to its end, then Exec_afterChilds; backwards Undo_beforeChilds,
/// the undoable children from last to first, then Undo_afterChilds. Every hook is a step of its own.
///
/// A kind that can end up in the undo history must be registered with the CommandFactory. It is rebuilt from a save
/// by its default constructor and Deserialize_w, and after that is only ever undone.
class ModelBase::Command {
public:
    Command() = default;
    virtual ~Command() = default;
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    eCommandResult Exec(Context& context);
    eCommandResult Undo(Context& context);

    /// Whether this command or any of its children has something to undo.
    bool IsCanUndo() const;

    /// Appends a child. One pushed while the children are running is run too.
    void PushSubCommand(std::unique_ptr<Command> command);

    template <class T, class... Args>
    void PushSubCommand(Args&&... args) {
        PushSubCommand(std::make_unique<T>(std::forward<Args>(args)...));
    }

    int SubCommansCount() const { return static_cast<int>(_subCommands.size()); }

    /// The kind's own data and the undoable children.
    Msg<> Serialize(const CommandFactory& factory) const;
    /// Fills a default-constructed command. Throws BadSave.
    void Restore(const CommandFactory& factory, const Msg<>& saved);

protected:
    /// The command's own work. Returning CONTINUE repeats the hook in the next step.
    virtual eCommandResult Exec_beforeChilds(Context& /*context*/) { return eCommandResult::SUCCESS; }
    virtual void Exec_afterChilds(Context& /*context*/) {}
    virtual eCommandResult Undo_beforeChilds(Context& /*context*/) { return eCommandResult::SUCCESS; }
    virtual void Undo_afterChilds(Context& /*context*/) {}

    /// Asked after the command has run, so a command that found nothing to do can say no.
    virtual bool IsCanUndoSelf() const = 0;

    /// Whatever the undo hooks need.
    virtual std::optional<Msg<>> Serialize_w() const { return std::nullopt; }
    virtual void Deserialize_w(const Msg<>& /*saved*/) {}

private:
    enum class eExecState { SELF_EXEC, SUB_EXEC, AFTER_EXEC, COMPLETE };

    std::vector<std::unique_ptr<Command>> _subCommands;
    int _subCommandIndex = 0;
    eExecState _state = eExecState::SELF_EXEC;
    eExecState _undoState = eExecState::SELF_EXEC;
};

}  // namespace ottra::model
