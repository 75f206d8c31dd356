#pragma once

#include <utility>

#include "model/special/CommandBases.h"
#include "model/tripeaks/ModelTriPeaks.h"

namespace ottra::model {

/// Shows the clew of a card that lies open.
class ModelTriPeaks::ClewCardShow final : public CardCommand {
public:
    using CardCommand::CardCommand;

    static bool IsCanShowClew(const Context& context, const Card& card);

private:
    bool Apply(Context& context, Card& card) override;
    void Revert(Context& context, Card& card) override;
};

/// Shows the visible clews that have come free.
class ModelTriPeaks::ClewsUpdateTurn final : public UnrecordedCommand {
    eCommandResult Exec_beforeChilds(Context& context) override;
};

/// Rolls the shown clew of a card that is leaving the field to its cat. Without a cat it just vanishes, for good.
class ModelTriPeaks::ClewCardTaken final : public CardCommand {
public:
    using CardCommand::CardCommand;

    /// The first cat on the field that answers to the id, or null.
    static CatCard* FindCat(Context& context, int catId);

private:
    bool Apply(Context& context, Card& card) override;
    void Revert(Context& context, Card& card) override;
};

/// Sends away every cat that has its clews, wherever it lies.
class ModelTriPeaks::CatUpdateTurn final : public UnrecordedCommand {
    eCommandResult Exec_beforeChilds(Context& context) override;
};

/// Takes a cat off the field. That sets off no other special card.
class ModelTriPeaks::CatGoesAway final : public Command {
public:
    explicit CatGoesAway(CardPtr cat = nullptr) : _cat(std::move(cat)) {}

private:
    eCommandResult Exec_beforeChilds(Context& context) override;
    eCommandResult Undo_beforeChilds(Context& context) override;
    bool IsCanUndoSelf() const override { return true; }

    CardPtr _cat;  ///< Null after a restore; the undo finds it among the removed cards.
};

}  // namespace ottra::model
