#pragma once

#include <memory>
#include <utility>

#include "model/engine/table/RemovedCardsContainer.h"
#include "model/engine/turns/Command.h"
#include "model/tripeaks/ModelTriPeaks.h"

namespace ottra::model {

/// One pass over the visible cards that leave by themselves. All are chosen before any moves, so a card that this
/// pass uncovers waits for the next.
class ModelTriPeaks::TryToTakeCardsToTalon final : public Command {
    eCommandResult Exec_beforeChilds(Context& context) override;
    bool IsCanUndoSelf() const override { return false; }
};

/// A CardsToTalon card leaves the field and becomes talon cards.
class ModelTriPeaks::TakeCardToTalon final : public Command {
public:
    TakeCardToTalon() = default;
    explicit TakeCardToTalon(std::shared_ptr<CardsToTalon> card) : _card(std::move(card)) {}

private:
    eCommandResult Exec_beforeChilds(Context& context) override;
    void Exec_afterChilds(Context& context) override;
    eCommandResult Undo_beforeChilds(Context& context) override;
    void Undo_afterChilds(Context& context) override;
    bool IsCanUndoSelf() const override { return true; }

    std::shared_ptr<CardsToTalon> _card;
    RemovedCardsContainer::CardWithHierarchy _returning;  ///< Between the two halves of the undo.
};

}  // namespace ottra::model
