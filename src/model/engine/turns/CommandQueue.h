#pragma once

#include <memory>
#include <vector>

#include "model/engine/ModelBase.h"
#include "model/engine/turns/Command.h"

namespace ottra::model {

/// The undo history: one batch for every turn that recorded something. It has no limit and no redo.
class ModelBase::CommandQueue {
public:
    /// The commands of one turn, in the order in which they finished.
    using CommandsBatch = std::vector<std::unique_ptr<Command>>;

    explicit CommandQueue(const CommandFactory& commandFactory);
    /// Throws BadSave.
    CommandQueue(const CommandFactory& commandFactory, const Msg<>& saved);

    /// The next Push starts a batch. A turn that pushes nothing leaves no trace.
    void CreateNewTurn() { _isNewTurn = true; }
    void Push(std::unique_ptr<Command> command);

    int BatchesCount() const { return static_cast<int>(_queue.size()); }
    bool IsCanUndo() const { return !_queue.empty(); }
    /// Takes the newest batch out of the history; empty if there is none.
    CommandsBatch PopUndoCommands();

    Msg<> Serialize() const;

private:
    const CommandFactory& _commandFactory;
    std::vector<CommandsBatch> _queue;
    bool _isNewTurn = true;
};

}  // namespace ottra::model
