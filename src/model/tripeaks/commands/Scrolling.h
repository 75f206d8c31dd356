#pragma once

#include <optional>
#include <utility>

#include "level/LevelMode.h"
#include "model/engine/turns/Command.h"
#include "model/tripeaks/ModelTriPeaks.h"

namespace ottra::model {

/// Tells the window, and the view, how this level scrolls.
class ModelTriPeaks::SetVisibleAreaMoveStrategy final : public Command {
public:
    explicit SetVisibleAreaMoveStrategy(level::ILevelMode levelMode) : _levelMode(std::move(levelMode)) {}

private:
    eCommandResult Exec_beforeChilds(Context& context) override;
    bool IsCanUndoSelf() const override { return false; }

    level::ILevelMode _levelMode;
};

/// Moves the window to where it now belongs. A fast move, as at the deal, is a jump and is never undone.
class ModelTriPeaks::TryToMoveVisibleArea final : public Command {
public:
    explicit TryToMoveVisibleArea(bool isFastMove = false) : _isFastMove(isFastMove) {}

private:
    eCommandResult Exec_beforeChilds(Context& context) override;
    eCommandResult Undo_beforeChilds(Context& context) override;
    bool IsCanUndoSelf() const override { return !_isFastMove && IsPositionChanged(); }
    std::optional<Msg<>> Serialize_w() const override;
    void Deserialize_w(const Msg<>& saved) override;

    /// One table unit or less is not worth a move.
    bool IsPositionChanged() const { return (_oldPos - _newPos).sqrMagnitude() > 1; }

    bool _isFastMove;
    Vec2 _oldPos;
    Vec2 _newPos;
};

}  // namespace ottra::model
