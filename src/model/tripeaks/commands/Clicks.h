#pragma once

#include "model/engine/turns/Command.h"
#include "model/tripeaks/ModelTriPeaks.h"

namespace ottra::model {

/// A tap on a field card: plays the top of the used pile on it, or says that it does not fit.
/// A tap on a covered card, or on one that is not there, is ignored.
class ModelTriPeaks::ClickOnField final : public Command {
public:
    explicit ClickOnField(int cardOnFieldId = UNKNOWN_CARD_ID) : _cardOnFieldId(cardOnFieldId) {}

private:
    eCommandResult Exec_beforeChilds(Context& context) override;
    bool IsCanUndoSelf() const override { return false; }

    int _cardOnFieldId;
};

/// Ends a draw's turn before it has begun if that would bury a wild card.
class ModelTriPeaks::ClickOnTalonWithWildCardDisabler final : public Command {
public:
    explicit ClickOnTalonWithWildCardDisabler(ITurnForCommands& turn) : _turnForCommands(turn) {}

private:
    eCommandResult Exec_beforeChilds(Context& context) override;
    bool IsCanUndoSelf() const override { return false; }

    ITurnForCommands& _turnForCommands;  ///< Safe to keep: this command is never recorded.
};

/// Announces that a tap on the talon goes ahead.
class ModelTriPeaks::UserClickOnTalon final : public Command {
    eCommandResult Exec_beforeChilds(Context& context) override;
    bool IsCanUndoSelf() const override { return false; }
};

}  // namespace ottra::model
