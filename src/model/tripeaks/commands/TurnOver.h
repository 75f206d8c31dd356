#pragma once

#include <optional>
#include <utility>

#include "model/engine/turns/Command.h"
#include "model/tripeaks/ModelTriPeaks.h"

namespace ottra::model {

/// Turns up every uncovered card that is in or near the window.
class ModelTriPeaks::TryToTurnOverCards final : public Command {
    eCommandResult Exec_beforeChilds(Context& context) override;
    bool IsCanUndoSelf() const override { return false; }
};

/// Flips one field card, which gets its faces as it comes up. It keeps them if that is undone.
class ModelTriPeaks::TurnOver final : public Command {
public:
    explicit TurnOver(int cardId = UNKNOWN_CARD_ID) : _cardId(cardId) {}

private:
    eCommandResult Exec_beforeChilds(Context& context) override;
    eCommandResult Undo_beforeChilds(Context& context) override;
    bool IsCanUndoSelf() const override { return true; }
    std::optional<Msg<>> Serialize_w() const override;
    void Deserialize_w(const Msg<>& saved) override;

    int _cardId;
};

/// Shows the attachments of a card that has just been laid out or turned up.
class ModelTriPeaks::CardCreateOrTurnOver final : public Command {
public:
    explicit CardCreateOrTurnOver(CardPtr card = nullptr) : _card(std::move(card)) {}

private:
    eCommandResult Exec_beforeChilds(Context& context) override;
    bool IsCanUndoSelf() const override { return false; }

    CardPtr _card;
};

}  // namespace ottra::model
