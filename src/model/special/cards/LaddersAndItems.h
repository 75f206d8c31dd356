#pragma once

#include <utility>

#include "model/engine/hierarchy/Card.h"
#include "model/special/CommandBases.h"
#include "model/tripeaks/ModelTriPeaks.h"

namespace ottra::model {

/// Tells the view early about each ladder that a leaving card is about to free. Changes nothing.
class ModelTriPeaks::PrepareTakeLadders final : public UnrecordedCommand {
public:
    explicit PrepareTakeLadders(const CardHierarchy::Card& removedCard) : _removedCard(removedCard) {}

private:
    eCommandResult Exec_beforeChilds(Context& context) override;

    CardHierarchy::Card _removedCard;
};

/// Takes a free ladder off the field. That sets off no other special card and counts for no chain.
class ModelTriPeaks::TakeLadder final : public Command {
public:
    explicit TakeLadder(CardPtr card = nullptr) : _card(std::move(card)) {}

private:
    eCommandResult Exec_beforeChilds(Context& context) override;
    eCommandResult Undo_beforeChilds(Context& context) override;
    bool IsCanUndoSelf() const override { return true; }

    CardPtr _card;  ///< Null after a restore; the undo finds it among the removed cards.
};

/// Collects a free quest item. That sets off no other special card and counts for no chain.
class ModelTriPeaks::TakeQuestItem final : public Command {
public:
    explicit TakeQuestItem(CardPtr card = nullptr) : _card(std::move(card)) {}

private:
    eCommandResult Exec_beforeChilds(Context& context) override;
    eCommandResult Undo_beforeChilds(Context& context) override;
    bool IsCanUndoSelf() const override { return true; }

    CardPtr _card;  ///< Null after a restore; the undo finds it among the removed cards.
};

}  // namespace ottra::model
