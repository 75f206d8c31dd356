#pragma once

#include <optional>

#include "model/special/CommandBases.h"
#include "model/tripeaks/ModelTriPeaks.h"

namespace ottra::model {

/// Lets the leaves fall on a card as soon as it is face up, covered or not.
class ModelTriPeaks::LeavesShow final : public CardCommand {
public:
    using CardCommand::CardCommand;

    static bool IsCanShowLeaves(const Context& context, const Card& card);

private:
    bool Apply(Context& context, Card& card) override;
    void Revert(Context& context, Card& card) override;
};

/// Shows the leaves of the visible cards that are face up.
class ModelTriPeaks::LeavesUpdateTurn final : public UnrecordedCommand {
    eCommandResult Exec_beforeChilds(Context& context) override;
};

/// Spends the top card of the used pile on sweeping a card's leaves away. If that was the pile's last, a new one is
/// drawn.
class ModelTriPeaks::LeavesTryToTake final : public Command {
public:
    explicit LeavesTryToTake(int cardId = UNKNOWN_CARD_ID) : _cardId(cardId) {}

private:
    eCommandResult Exec_beforeChilds(Context& context) override;
    void Undo_afterChilds(Context& context) override;
    bool IsCanUndoSelf() const override { return _isCanUndoSelf; }
    std::optional<Msg<>> Serialize_w() const override;
    void Deserialize_w(const Msg<>& saved) override;

    int _cardId;
    bool _isCanUndoSelf = false;
};

}  // namespace ottra::model
