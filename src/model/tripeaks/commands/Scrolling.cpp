/*
 * Sets how the visible area moves, and shifts it to the next position that the area calculates,
 * raising an event for the view. A shift keeps both its old and its new position, which serve the
 * undo and also decide whether there was a move at all.
 */
#include "model/tripeaks/commands/Scrolling.h"

#include "model/engine/Context.h"
#include "model/tripeaks/GameEvents.h"

namespace ottra::model {

namespace {

enum class eMsg { OLD_X, OLD_Y, NEW_X, NEW_Y };

}  // namespace

ModelBase::eCommandResult ModelTriPeaks::SetVisibleAreaMoveStrategy::Exec_beforeChilds(Context& context) {
    context.VisibleArea().SetStrategy(_levelMode);
    Events(context).OnVisibleAreaInit.Raise(_levelMode.Mode());
    return eCommandResult::SUCCESS;
}

ModelBase::eCommandResult ModelTriPeaks::TryToMoveVisibleArea::Exec_beforeChilds(Context& context) {
    const auto [position, isFinalMove] = context.VisibleArea().CalcMoveNextPosition();
    _oldPos = context.VisibleArea().Position();
    _newPos = position;
    // A shift of (1, 0) has squared length 1 and is ignored, while (1, 1) gives 2 and moves the
    // window. An ignored shift still fills both fields but leaves the area's position alone.
    if (IsPositionChanged()) {
        context.VisibleArea().SetPosition(_newPos);
        Events(context).OnMoveVisibleArea.Raise(_isFastMove, isFinalMove, _newPos.x, _newPos.y);
    }
    return eCommandResult::SUCCESS;
}

ModelBase::eCommandResult ModelTriPeaks::TryToMoveVisibleArea::Undo_beforeChilds(Context& context) {
    context.VisibleArea().SetPosition(_oldPos);
    Events(context).OnMoveVisibleArea.Raise(_isFastMove, false, _oldPos.x, _oldPos.y);
    return eCommandResult::SUCCESS;
}

// Both positions are saved because IsCanUndoSelf measures the distance between them again after a
// restore.
std::optional<Msg<>> ModelTriPeaks::TryToMoveVisibleArea::Serialize_w() const {
    Msg<eMsg> msg;
    msg.Set(eMsg::OLD_X, _oldPos.x);
    msg.Set(eMsg::OLD_Y, _oldPos.y);
    msg.Set(eMsg::NEW_X, _newPos.x);
    msg.Set(eMsg::NEW_Y, _newPos.y);
    return msg;
}

void ModelTriPeaks::TryToMoveVisibleArea::Deserialize_w(const Msg<>& saved) {
    const auto msg = saved.To<eMsg>();
    _oldPos = {msg.GetFloat(eMsg::OLD_X), msg.GetFloat(eMsg::OLD_Y)};
    _newPos = {msg.GetFloat(eMsg::NEW_X), msg.GetFloat(eMsg::NEW_Y)};
}

}  // namespace ottra::model
