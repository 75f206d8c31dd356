#pragma once

#include "model/engine/turns/Command.h"
#include "model/tripeaks/ModelTriPeaks.h"

namespace ottra::model {

/// Tells, for every field card, whether it is uncovered and whether it is in the window. Undoing it does the same,
/// which is how an undo turn ends with fresh states.
class ModelTriPeaks::CardUpdateState final : public Command {
    eCommandResult Exec_beforeChilds(Context& context) override;
    eCommandResult Undo_beforeChilds(Context& context) override { return Exec_beforeChilds(context); }
    bool IsCanUndoSelf() const override { return false; }
};

/// Points out the first card that can be played, if there is one.
class ModelTriPeaks::TutorialFindCardForNextUse final : public Command {
    eCommandResult Exec_beforeChilds(Context& context) override;
    bool IsCanUndoSelf() const override { return false; }
};

}  // namespace ottra::model
