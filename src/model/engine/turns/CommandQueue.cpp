/*
 * Records finished commands in batches, one per turn, and hands back the newest batch for undoing.
 * CreateNewTurn only raises a flag, and the next Push opens the batch. Saving keeps the order of
 * batches and of the commands within them.
 */
#include "model/engine/turns/CommandQueue.h"

#include <utility>

#include "model/engine/Saving.h"
#include "model/engine/turns/CommandFactory.h"

namespace ottra::model {

namespace {

enum class eMsg { BATCHES };

}  // namespace

ModelBase::CommandQueue::CommandQueue(const CommandFactory& commandFactory) : _commandFactory(commandFactory) {}

// The new-turn flag is still set after loading, so the first Push opens a batch and does not add
// to the last saved one.
ModelBase::CommandQueue::CommandQueue(const CommandFactory& commandFactory, const Msg<>& saved)
    : CommandQueue(commandFactory) {
    const Arr batches = RequireArray(saved.To<eMsg>(), eMsg::BATCHES);
    for (int i = 0; i < batches.GetCount(); ++i) {
        const auto records = batches.GetNetArray(i);
        if (!records) {
            throw BadSave("ModelBase.Deserialize: a batch of the undo history is no array");
        }
        CommandsBatch& batch = _queue.emplace_back();
        for (const Msg<>& record : RequireMessages(*records)) {
            batch.push_back(_commandFactory.Deserialize(record));
        }
    }
}

void ModelBase::CommandQueue::Push(std::unique_ptr<Command> command) {
    // The exchange must come first: if the empty test short-circuited it, the flag would stay set
    // and the turn's second command would open another batch.
    if (std::exchange(_isNewTurn, false) || _queue.empty()) {
        _queue.emplace_back();
    }
    _queue.back().push_back(std::move(command));
}

ModelBase::CommandQueue::CommandsBatch ModelBase::CommandQueue::PopUndoCommands() {
    if (_queue.empty()) {
        return {};
    }
    CommandsBatch batch = std::move(_queue.back());
    _queue.pop_back();
    return batch;
}

Msg<> ModelBase::CommandQueue::Serialize() const {
    Msg<eMsg> msg;
    Arr batches = msg.CreateNetArray(eMsg::BATCHES);
    for (const CommandsBatch& batch : _queue) {
        Arr records;
        for (const auto& command : batch) {
            records.Add(_commandFactory.Serialize(*command));
        }
        batches.Add(records);
    }
    return msg;
}

}  // namespace ottra::model
