#pragma once

#include "model/special/CommandBases.h"
#include "model/tripeaks/ModelTriPeaks.h"

namespace ottra::model {

/// Arms the bomb of a card that lies open.
class ModelTriPeaks::BombCardShow final : public CardCommand {
public:
    using CardCommand::CardCommand;

    static bool IsCanShowBomb(const Context& context, const Card& card);

private:
    bool Apply(Context& context, Card& card) override;
    void Revert(Context& context, Card& card) override;
};

/// Counts an armed bomb down by one move, and sets it off at 0.
class ModelTriPeaks::BombUpdate final : public CardCommand {
public:
    using CardCommand::CardCommand;

private:
    bool Apply(Context& context, Card& card) override;
    void Revert(Context& context, Card& card) override;
};

/// Defuses the bomb of a card that is leaving the field.
class ModelTriPeaks::BombCardTaken final : public CardCommand {
public:
    using CardCommand::CardCommand;

private:
    bool Apply(Context& context, Card& card) override;
    void Revert(Context& context, Card& card) override;
};

/// Arms the visible bombs that have come free, and counts the others down if the turn has been a real move.
class ModelTriPeaks::BombUpdateTurn final : public UnrecordedCommand {
public:
    BombUpdateTurn() = default;
    BombUpdateTurn(bool isCanDecBombSteps, const Turn& turn) : _isCanDecBombSteps(isCanDecBombSteps), _turn(&turn) {}

private:
    eCommandResult Exec_beforeChilds(Context& context) override;

    bool _isCanDecBombSteps = false;
    const Turn* _turn = nullptr;  ///< Null once the command has run.
};

}  // namespace ottra::model
