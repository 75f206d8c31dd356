#pragma once

#include <optional>
#include <utility>

#include "model/special/CommandBases.h"
#include "model/tripeaks/ModelTriPeaks.h"

namespace ottra::model {

/// Using the wind-mill boost only slips its card into the talon. It blows when that card is drawn.
class ModelTriPeaks::MoveBoostWindMillToTalon final : public UnrecordedCommand {
public:
    /// `talonIndex` cards are left on top of it. If absent, a random number of them, but at least one.
    explicit MoveBoostWindMillToTalon(std::optional<int> talonIndex = std::nullopt) : _talonIndex(talonIndex) {}

private:
    eCommandResult Exec_beforeChilds(Context& context) override;

    std::optional<int> _talonIndex;
};

/// Blows away the cards that lie open in the window, but not those which that uncovers. Undone with its draw.
class ModelTriPeaks::UseBoostWindMill final : public Command {
    eCommandResult Exec_beforeChilds(Context& context) override;
    void Exec_afterChilds(Context& context) override;
    eCommandResult Undo_beforeChilds(Context& context) override;
    void Undo_afterChilds(Context& context) override;
    bool IsCanUndoSelf() const override { return true; }
    std::optional<Msg<>> Serialize_w() const override;
    void Deserialize_w(const Msg<>& saved) override;

    int _additionalCardsCount = 0;  ///< What it added to the deal's plan.
};

/// Blows one card away. Bombs, clews and locks react as if it had been played.
class ModelTriPeaks::UseBoostWindMillOnCard final : public Command {
public:
    explicit UseBoostWindMillOnCard(CardPtr card = nullptr) : _card(std::move(card)) {}

private:
    eCommandResult Exec_beforeChilds(Context& context) override;
    void Exec_afterChilds(Context& context) override;
    eCommandResult Undo_beforeChilds(Context& context) override;
    bool IsCanUndoSelf() const override { return true; }

    CardPtr _card;  ///< Null after a restore; the undo finds it among the removed cards.
};

}  // namespace ottra::model
