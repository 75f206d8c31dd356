/*
 * Offers undo as a purchase: the base class handles price and free units, while availability
 * follows the model's latest game state.
 */
#pragma once

#include "game/managers/IGameUndoManager.h"
#include "game/managers/InLevelPurchase.h"

namespace ottra::game {

/// Takes the last turn back, for a free undo or for coins.
class GameUndoManager final : public InLevelPurchase, public IGameUndoManager {
public:
    GameUndoManager();

    int FreeCount() const override { return FreeUnits(); }
    int Cost() const override { return NextCost(); }
    bool IsAvailable() const override { return _isCanUndo; }
    const Event<>& OnUpdateState() const override { return _onUpdateState; }
    const Event<>& OnUse() const override { return _onUse; }
    void Use() override;

private:
    void OnStart() override;
    void RaiseUpdateState() override { _onUpdateState.Raise(); }

    // Starts false, so Use takes no payment before a game state has reported a turn to undo.
    bool _isCanUndo = false;
    Event<> _onUpdateState;
    Event<> _onUse;
};

}  // namespace ottra::game
