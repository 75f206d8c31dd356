#pragma once

#include <optional>
#include <utility>

#include "model/special/CommandBases.h"
#include "model/tripeaks/ModelTriPeaks.h"

namespace ottra::model {

/// Makes the level's plan. It runs before the cards are laid out, so that the very first faces follow it.
class ModelTriPeaks::QueueOfChainsInit final : public UnrecordedCommand {
public:
    explicit QueueOfChainsInit(LevelStart start) : _start(std::move(start)) {}

private:
    eCommandResult Exec_beforeChilds(Context& context) override;

    LevelStart _start;
};

/// Opens the next chain for a draw. What the closing chain failed to deliver is owed to the next, unless the player
/// passed over a card. A draw that carried nothing is not recorded, so its chain stays open after an undo.
class ModelTriPeaks::QueueOfChainsGoToNextChain final : public Command {
    eCommandResult Exec_beforeChilds(Context& context) override;
    eCommandResult Undo_beforeChilds(Context& context) override;
    bool IsCanUndoSelf() const override { return _additionalCardsCount != 0; }
    std::optional<Msg<>> Serialize_w() const override;
    void Deserialize_w(const Msg<>& saved) override;

    int _additionalCardsCount = 0;
};

/// Counts a card that is leaving the field against the current chain, if it has faces.
class ModelTriPeaks::QueueOfChainsRemoveCardFromField final : public Command {
public:
    explicit QueueOfChainsRemoveCardFromField(int cardId = UNKNOWN_CARD_ID) : _cardId(cardId) {}

private:
    eCommandResult Exec_beforeChilds(Context& context) override;
    eCommandResult Undo_beforeChilds(Context& context) override;
    bool IsCanUndoSelf() const override { return _isCanUndo; }
    std::optional<Msg<>> Serialize_w() const override;
    void Deserialize_w(const Msg<>& saved) override;

    int _cardId;
    bool _isCanUndo = false;
};

/// Lengthens the current chain for a wild card bought at a dead end, so that the purchase pays off.
class ModelTriPeaks::WildCardQueueOfChainsCompensation final : public Command {
    eCommandResult Exec_beforeChilds(Context& context) override;
    eCommandResult Undo_beforeChilds(Context& context) override;
    bool IsCanUndoSelf() const override { return true; }
    std::optional<Msg<>> Serialize_w() const override;
    void Deserialize_w(const Msg<>& saved) override;

    int _additionalCardsCount = 0;
};

/// Part of every undo turn, and only ever undone: now and then it makes the deal one card more generous.
class ModelTriPeaks::AddAdditionalCardToQueueOfChains final : public UnrecordedCommand {
    eCommandResult Undo_beforeChilds(Context& context) override;
};

}  // namespace ottra::model
