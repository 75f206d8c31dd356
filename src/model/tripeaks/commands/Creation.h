/*
 * Declares the commands that deal a level, none of which can undo itself. Creation holds the
 * recipe for the cards, the three commands it queues per card each hold one finished card, and the
 * last two carry no data and only raise an event.
 */
#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "model/engine/hierarchy/Card.h"
#include "model/engine/turns/Command.h"
#include "model/tripeaks/FieldCreation.h"
#include "model/tripeaks/ModelTriPeaks.h"

namespace ottra::model {

/// Makes all the level's cards in one step, then lays them out one at a time: field, talon, reserve.
class ModelTriPeaks::Creation final : public Command {
public:
    // Leaves the recipe empty. Executing reads it without a check, so only a Creation made from a
    // FieldCreation may be run.
    Creation() = default;
    explicit Creation(FieldCreation fieldCreation) : _fieldCreation(std::move(fieldCreation)) {}

private:
    eCommandResult Exec_beforeChilds(Context& context) override;
    bool IsCanUndoSelf() const override { return false; }

    std::optional<FieldCreation> _fieldCreation;
};

// Puts one card at its rectangle, reports it, and leaves its first turning over to a sub-command.
class ModelTriPeaks::CreationCardOnField final : public Command {
public:
    CreationCardOnField(CardPtr card, const CardHierarchy::Card& rectangle)
        : _card(std::move(card)), _rectangle(rectangle) {}

private:
    eCommandResult Exec_beforeChilds(Context& context) override;
    bool IsCanUndoSelf() const override { return false; }

    CardPtr _card;
    // A copy, so the rectangle passed in does not have to outlive the constructor.
    CardHierarchy::Card _rectangle;
};

// Pushes one card to the talon. The commands run in the order of the dealt list, so its last card
// is pushed last.
class ModelTriPeaks::CreationCardInTalon final : public Command {
public:
    explicit CreationCardInTalon(CardPtr card) : _card(std::move(card)) {}

private:
    eCommandResult Exec_beforeChilds(Context& context) override;
    bool IsCanUndoSelf() const override { return false; }

    CardPtr _card;
};

// Does the same for a card that starts in the reserve, which needs no place on the field.
class ModelTriPeaks::CreationCardInGolden final : public Command {
public:
    explicit CreationCardInGolden(CardPtr card) : _card(std::move(card)) {}

private:
    eCommandResult Exec_beforeChilds(Context& context) override;
    bool IsCanUndoSelf() const override { return false; }

    CardPtr _card;
};

/// Announces that the field is complete.
class ModelTriPeaks::AfterFieldInit final : public Command {
    eCommandResult Exec_beforeChilds(Context& context) override;
    bool IsCanUndoSelf() const override { return false; }
};

/// Announces that the deal is about to turn the free cards over.
class ModelTriPeaks::BeforeCardsTurnOut final : public Command {
    eCommandResult Exec_beforeChilds(Context& context) override;
    bool IsCanUndoSelf() const override { return false; }
};

}  // namespace ottra::model
