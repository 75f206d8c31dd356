#pragma once

#include <optional>

#include "model/engine/turns/Command.h"

namespace ottra::model {

/// A command with nothing of its own to undo. It reaches the history only as the parent of commands that have.
class UnrecordedCommand : public ModelBase::Command {
    bool IsCanUndoSelf() const final { return false; }
};

/// One change to one field card or its attachments, recorded only if there was something to change.
///
/// The undo finds the card by its id, and does nothing if a boost has taken it away since.
class CardCommand : public ModelBase::Command {
public:
    CardCommand() = default;
    explicit CardCommand(ModelBase::CardPtr card);

protected:
    /// Tells whether it changed anything.
    virtual bool Apply(ModelBase::Context& context, ModelBase::Card& card) = 0;
    virtual void Revert(ModelBase::Context& context, ModelBase::Card& card) = 0;

    /// Writes the card's id under key 0.
    std::optional<Msg<>> Serialize_w() const override;
    void Deserialize_w(const Msg<>& saved) override;

private:
    ModelBase::eCommandResult Exec_beforeChilds(ModelBase::Context& context) final;
    ModelBase::eCommandResult Undo_beforeChilds(ModelBase::Context& context) final;
    bool IsCanUndoSelf() const final { return _isUndo; }

    ModelBase::CardPtr _card;  ///< Null after a restore.
    int _cardId = ModelBase::UNKNOWN_CARD_ID;
    bool _isUndo = false;
};

/// The record of a command whose undo needs just one number.
Msg<> SaveNumber(int number);
int LoadNumber(const Msg<>& saved);

/// Face up, with no card on it.
bool IsLyingOpen(const ModelBase::Context& context, const ModelBase::Card& card);

}  // namespace ottra::model
