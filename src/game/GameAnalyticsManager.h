#pragma once

#include <optional>

#include "analytics/AnalyticsGameResult.h"
#include "engine/scene/Component.h"
#include "game/IGameMediator.h"
#include "game/managers/IGameAnalyticsManager.h"
#include "game/managers/IGameComboManager.h"
#include "game/managers/IGameLeftCardsManager.h"
#include "game/managers/IGameUndoManager.h"
#include "game/managers/IGameWildManager.h"
#include "game/managers/ModelEvents.h"
#include "profile/managers/DifficultyManager.h"
#include "profile/managers/IGameProgressManager.h"

namespace ottra::game {

/// Reports the level to the analytics: its start when replayed, its end with its time and share cleared, and each
/// boost, paid aid and closed combo. Without a catcher the report goes nowhere; the counts go on.
class GameAnalyticsManager final : public Component, public IGameAnalyticsManager {
public:
    void LevaGame() override;
    void OnStartLevel(int cost, int lvlStartCounter, int karma) override;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnLevelFinished(int score, int starsCount, bool isWin);
    void SendEnd(analytics::eLevelResult result, int score, int starsCount);
    float CompletionShare() const;
    int Karma() const;
    int LevelId() const { return _gameProgressManager->CurrentLevel().LevelId(); }

    DIVar<model::IEventManager> _eventManager;
    DIVar<IGameMediator> _gameMediator;
    DIVar<IGameUndoManager> _undoManager;
    DIVar<profile::IGameProgressManager> _gameProgressManager;
    DIVar<IGameLeftCardsManager> _gameLeftCardsManager;
    DIVar<IGameWildManager> _gameWildManager;
    DIVar<profile::IProfile> _profile;
    DIVar<IGameComboManager> _comboManager;
    DIVar<profile::IDifficultyManager> _difficultyManager;
    bool _isTimerActive = false;
    float _time = 0;  ///< Seconds of unscaled time while the level is played.
    std::optional<int> _startCardsOnField;
    std::optional<int> _cardsOnField;
    analytics::sAnalyticsGameResult _counters;
};

}  // namespace ottra::game
