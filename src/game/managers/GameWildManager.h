#pragma once

#include "game/managers/IGameComboManager.h"
#include "game/managers/IGameWildManager.h"
#include "game/managers/InLevelPurchase.h"

namespace ottra::game {

/// Puts a wild card on the used pile, for a free one or for its price; and hints at itself once per combo when the
/// player is stuck in one.
class GameWildManager final : public InLevelPurchase, public IGameWildManager {
public:
    GameWildManager();

    int FreeCount() const override { return FreeUnits(); }
    int Cost() const override { return NextCost(); }
    bool IsAvailable() const override { return true; }
    const Event<>& OnUpdateState() const override { return _onUpdateState; }
    const Event<>& OnUse() const override { return _onUse; }
    const Event<>& OnJumpWild() const override { return _onJumpWild; }
    void Use() override;

private:
    void OnStart() override;
    void RaiseUpdateState() override { _onUpdateState.Raise(); }
    void OnGameState(bool isNextCardExist);

    DIVar<IGameComboManager> _comboManager;
    int _lastJumpedComboIndex = 0;
    int _comboTmpIndex = 1;
    Event<> _onUpdateState;
    Event<> _onUse;
    Event<> _onJumpWild;
};

}  // namespace ottra::game
