#pragma once

#include "engine/scene/Component.h"
#include "game/managers/IGameComboManager.h"
#include "game/managers/IGameStateManager.h"
#include "game/managers/ModelEvents.h"

namespace ottra::game {

/// Ends the level at the end of the turn that emptied the field, once no combo is open, or at once when a bomb blows.
class GameStateManager final : public Component, public IGameStateManager {
public:
    bool IsGameComplete() const override { return _isGameComplete; }
    bool IsWin() const override { return _fieldCardsCount == 0; }
    int StarsCount() const override { return _fieldCardsCount < 3 ? 3 - _fieldCardsCount : 0; }
    int FieldCardsCount() const override { return _fieldCardsCount; }
    const Event<eGameComplete>& OnGameComplete() const override { return _onGameComplete; }
    void ForcedCompleteLevel() override { Complete(eGameComplete::NORMAL); }

private:
    void OnStart() override;
    void TryToComplete();
    void Complete(eGameComplete value);

    DIVar<model::IEventManager> _eventManager;
    DIVar<IGameComboManager> _gameComboManager;
    bool _isGameComplete = false;
    int _fieldCardsCount = 0;
    Event<eGameComplete> _onGameComplete;
};

}  // namespace ottra::game
