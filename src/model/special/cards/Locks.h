#pragma once

#include <optional>
#include <utility>

#include "model/special/CommandBases.h"
#include "model/special/LockPart.h"
#include "model/tripeaks/ModelTriPeaks.h"

namespace ottra::model {

/// Tries a card that is leaving the field on the visible locks, and opens a part of the first that it fits.
class ModelTriPeaks::UnlockLockPart final : public CardCommand {
public:
    using CardCommand::CardCommand;

private:
    bool Apply(Context& context, Card& card) override;
    void Revert(Context& context, Card& card) override;
    std::optional<Msg<>> Serialize_w() const override;
    void Deserialize_w(const Msg<>& saved) override;

    int _lockCardId = UNKNOWN_CARD_ID;
    int _lockIndex = 0;  ///< Where the part stood in its lock.
    ILockPart _lockPart;
};

/// Removes the locks that have no parts left. When no card in view could be taken, the visible locks go as well, so
/// that a lock never leaves the player without a move.
class ModelTriPeaks::UpdateLocks final : public UnrecordedCommand {
    eCommandResult Exec_beforeChilds(Context& context) override;
};

/// Takes a lock and its area off the field.
class ModelTriPeaks::RemoveLock final : public Command {
public:
    explicit RemoveLock(CardPtr lockCard = nullptr) : _lockCard(std::move(lockCard)) {}

private:
    eCommandResult Exec_beforeChilds(Context& context) override;
    eCommandResult Undo_beforeChilds(Context& context) override;
    bool IsCanUndoSelf() const override { return _isCanUndo; }

    CardPtr _lockCard;       ///< Null after a restore; the undo finds it among the removed cards.
    bool _isCanUndo = true;  ///< False for a lock without its area, which only a damaged save can hold.
};

}  // namespace ottra::model
