#pragma once

#include <optional>

#include "model/engine/turns/Command.h"
#include "model/tripeaks/ModelTriPeaks.h"

namespace ottra::model {

/// A draw, during which the card gets its faces. It keeps them if the draw is undone. An empty talon gives nothing.
class ModelTriPeaks::MoveCardFromTalonToUsed final : public Command {
    eCommandResult Exec_beforeChilds(Context& context) override;
    void Undo_afterChilds(Context& context) override;
    bool IsCanUndoSelf() const override { return _isCanUndo; }
    std::optional<Msg<>> Serialize_w() const override;
    void Deserialize_w(const Msg<>& saved) override;

    bool _isCanUndo = false;
};

/// Lays a card of the reserve on the used pile. An id that the reserve does not hold is ignored.
class ModelTriPeaks::MoveCardFromGoldsToUsed final : public Command {
public:
    explicit MoveCardFromGoldsToUsed(int cardId = UNKNOWN_CARD_ID) : _cardId(cardId) {}

private:
    eCommandResult Exec_beforeChilds(Context& context) override;
    eCommandResult Undo_beforeChilds(Context& context) override;
    bool IsCanUndoSelf() const override { return !_isIgnored; }

    int _cardId;
    bool _isIgnored = false;
};

}  // namespace ottra::model
